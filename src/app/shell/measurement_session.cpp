#include "app/shell/measurement_session.hpp"

#include "base/errors.hpp"

namespace velmor {

namespace fs = std::filesystem;

namespace {

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// Copies through a file beside the target, so the target is either the old or the complete new file.
// The copy is made writable for the owner: the next open or reading must be able to replace it.
void copyReplacing(const fs::path& from, const fs::path& to) {
    fs::path writing = to;
    writing += ".copying";
    std::error_code error;
    fs::copy_file(from, writing, fs::copy_options::overwrite_existing, error);
    if (error) {
        std::error_code ignored; // the copy's own reason is the one to tell
        fs::remove(writing, ignored);
        throw FileError(from, "copy", error.value());
    }
    fs::permissions(writing, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    fs::rename(writing, to, error);
    if (error) {
        std::error_code ignored;
        fs::remove(writing, ignored);
        throw FileError(to, "replace", error.value());
    }
}

} // namespace

std::optional<std::string> MeasurementSession::open(const fs::path& file, const Loader& load) {
    fs::path copy = workingFile_;
    copy += ".opening";
    // The copy goes away whatever happens, unless it became the working file.
    struct RemovedCopy {
        const fs::path& copy;
        ~RemovedCopy() {
            std::error_code ignored;
            fs::remove(copy, ignored);
        }
    } removed{copy};
    copyReplacing(file, copy);
    MeasurementData loaded;
    if (!load(copy, loaded))
        return std::move(loaded.loadReport.invalidReason);
    std::error_code error;
    fs::rename(copy, workingFile_, error);
    if (error)
        throw FileError(workingFile_, "replace", error.value());
    data_ = std::move(loaded);
    return std::nullopt;
}

void MeasurementSession::close() {
    state_ = SessionState::Empty;
    data_.series.clearSeries();
}

void MeasurementSession::copyWorkingFileTo(const fs::path& target) const {
    if (sameFile(workingFile_, target))
        return;
    copyReplacing(workingFile_, target);
}

fs::path MeasurementSession::proposedSaveName(const fs::path& previous, const std::string& extension) const {
    const fs::path name = "results_" + data_.header.masterField(master::kProbeNumber) + extension;
    const fs::path directory = previous.parent_path();
    return directory.empty() ? name : directory / name;
}

} // namespace velmor
