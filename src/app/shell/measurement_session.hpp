#pragma once
// The data the user works on: the working measurement file "meas.mra" of the program directory, what was
// loaded from it, and whether it has been copied out. Opening copies a file onto the working file, reading a
// probe writes it, "Save As" copies it out.

#include "app/shell/session_state.hpp"
#include "files/measurement_data.hpp"

#include <filesystem>

namespace velmor {

class MeasurementSession {
public:
    explicit MeasurementSession(std::filesystem::path workingFile) : workingFile_(std::move(workingFile)) {}

    SessionState state() const noexcept { return state_; }
    void setState(SessionState state) noexcept { state_ = state; }
    MeasurementData& data() noexcept { return data_; }
    const MeasurementData& data() const noexcept { return data_; }
    const std::filesystem::path& workingFile() const noexcept { return workingFile_; }

    // Puts a copy of `file` in the working file and returns the name to show for it. Opening the working file
    // itself first keeps it as "meas.bak" and copies that back. The working file is replaced only once the
    // copy is complete: a file that cannot be read leaves it untouched (FileError naming the file).
    std::filesystem::path copyToWorkingFile(const std::filesystem::path& file) const;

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
