#pragma once
// The program directory and the fixed files it holds.

#include <filesystem>

namespace velmor {

// The system-wide setting Settings/Path of Trevon/Velmor when it names a directory (which then becomes the
// current directory), else the current directory at start-up. Always absolute.
std::filesystem::path locateProgramDirectory();

struct ProgramFiles {
    std::filesystem::path directory;

    std::filesystem::path settings() const { return directory / "velmor.ini"; }
    std::filesystem::path workingFile() const { return directory / "meas.mra"; }
    std::filesystem::path animation() const { return directory / "runningdog.gif"; }
    std::filesystem::path constructionPicture() const { return directory / "constrct.gif"; }
};

} // namespace velmor
