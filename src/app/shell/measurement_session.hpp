// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data the user works on: the working measurement file "meas.mra" of this program's working folder, what
// was loaded from it, and whether it has been copied out. Opening copies a file onto the working file,
// reading a probe writes it, "Save As" copies it out.

#include "app/shell/session_state.hpp"
#include "files/measurement_data.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmor {

class MeasurementSession {
public:
    explicit MeasurementSession(std::filesystem::path workingFile) : workingFile_(std::move(workingFile)) {}

    SessionState state() const noexcept { return state_; }
    void setState(SessionState state) noexcept { state_ = state; }
    MeasurementData& data() noexcept { return data_; }
    const MeasurementData& data() const noexcept { return data_; }
    const std::filesystem::path& workingFile() const noexcept { return workingFile_; }

    // Loads a copy of a file into a data set of its own: true when loaded, false when the file is refused
    // (data.loadReport.invalidReason says why).
    using Loader = std::function<bool(const std::filesystem::path& copy, MeasurementData& data)>;
    // Opens `file`: copies it beside the working file and loads the copy. Only a copy that loads replaces the
    // working file and the loaded data; a refused file leaves both as they were. Returns nothing when opened,
    // else why the file was refused. Errors of the copy (FileError naming `file`) and of the load propagate,
    // the session unchanged.
    std::optional<std::string> open(const std::filesystem::path& file, const Loader& load);

    // Forgets the loaded data.
    void close();

    // Copies the working file onto `target` (FileError when that fails).
    void copyWorkingFileTo(const std::filesystem::path& target) const;

    // "results_" and the probe number, with the extension (".mra", ".bmp", ".xls"), in the directory of
    // `previous` (the last name chosen for the measurement file).
    std::filesystem::path proposedSaveName(const std::filesystem::path& previous,
                                           const std::string& extension = ".mra") const;

private:
    std::filesystem::path workingFile_;
    SessionState state_ = SessionState::Empty;
    MeasurementData data_;
};

} // namespace velmor
