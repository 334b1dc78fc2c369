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

fs::path MeasurementSession::copyToWorkingFile(const fs::path& file) const {
    fs::path source = file;
    if (sameFile(file, workingFile_)) {
        fs::path backup = workingFile_;
        backup.replace_extension(".bak");
        std::error_code error;
        fs::remove(backup, error);
        fs::rename(workingFile_, backup, error);
        if (error)
            throw FileError(workingFile_, "rename", error.value());
        source = backup;
    }
    copyReplacing(source, workingFile_);
    return source;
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
