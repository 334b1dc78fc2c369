// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/measurement_session.hpp"

#include "base/errors.hpp"
#include "files/output_file.hpp"

namespace velmor {

namespace fs = std::filesystem;

namespace {

// fs::equivalent reports false, with an error, when either path does not exist yet (a new save
// target). The fallback then compares the weakly canonical forms, which also match two spellings
// of the same path.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

} // namespace

std::optional<std::string> MeasurementSession::open(const fs::path& file, const Loader& load) {
    // The copy is the working file's name with ".opening" added (e.g. "meas.mra.opening"), so it
    // sits in the same directory as the working file it is renamed onto.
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
    // The loader reads only the copy, so the working file and data_ stay untouched until a load
    // has succeeded.
    copyFileReplacing(file, copy);
    MeasurementData loaded;
    if (!load(copy, loaded))
        return std::move(loaded.loadReport.invalidReason);
    std::error_code error;
    // After a successful rename nothing is left at the copy's path, and RemovedCopy's remove fails
    // quietly.
    fs::rename(copy, workingFile_, error);
    if (error)
        throw FileError(workingFile_, "replace", error.value());
    // data_ is replaced only after the working file is, so the two never disagree; state_ is left
    // for the caller.
    data_ = std::move(loaded);
    return std::nullopt;
}

void MeasurementSession::close() {
    // The header and the working file stay; only the series are cleared.
    state_ = SessionState::Empty;
    data_.series.clearSeries();
}

void MeasurementSession::copyWorkingFileTo(const fs::path& target) const {
    // Saving as the working file itself leaves it as it is.
    if (sameFile(workingFile_, target))
        return;
    copyFileReplacing(workingFile_, target);
}

fs::path MeasurementSession::proposedSaveName(const fs::path& previous, const std::string& extension) const {
    // Probe number "1234" with ".bmp" gives "results_1234.bmp"; a previous "/data/old.mra" puts it
    // in "/data", a bare previous name keeps it bare.
    const fs::path name = "results_" + data_.header.masterField(master::kProbeNumber) + extension;
    const fs::path directory = previous.parent_path();
    return directory.empty() ? name : directory / name;
}

} // namespace velmor
