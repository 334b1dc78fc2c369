#include "app/shell/measurement_session.hpp"

#include "base/errors.hpp"
#include "files/output_file.hpp"

namespace velmor {

namespace fs = std::filesystem;

namespace {

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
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
    copyFileReplacing(source, workingFile_);
    return source;
}

void MeasurementSession::close() {
    state_ = SessionState::Empty;
    data_.series.clearSeries();
}

void MeasurementSession::copyWorkingFileTo(const fs::path& target) const {
    if (sameFile(workingFile_, target))
        return;
    copyFileReplacing(workingFile_, target);
}

fs::path MeasurementSession::proposedSaveName(const fs::path& previous, const std::string& extension) const {
    const fs::path name = "results_" + data_.header.masterField(master::kProbeNumber) + extension;
    const fs::path directory = previous.parent_path();
    return directory.empty() ? name : directory / name;
}

} // namespace velmor
