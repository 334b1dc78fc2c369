// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program directory and the fixed files it holds, and the program's own data folder.

#include <filesystem>
#include <string>

namespace velmor {

// How this copy of the program runs: from the folder it was built in, or installed.
enum class ProgramRun { FromBuildTree, Installed };

// The program directory: `configured` (the system-wide setting) when it names a directory, which then becomes
// the current directory; else, from the build tree, the current directory at start-up; else, installed, the
// user's own folder `userFolder`, created when missing (never the home folder, never beside the program).
// Always absolute.
std::filesystem::path chooseProgramDirectory(const std::filesystem::path& configured, ProgramRun run,
                                             const std::filesystem::path& userFolder);

// chooseProgramDirectory with the system-wide setting Settings/Path of Trevon/Velmor, the way this program
// runs and the user's data folder for Velmor ($XDG_DATA_HOME/velmor, by default ~/.local/share/velmor).
std::filesystem::path locateProgramDirectory();

// Where the program's own data live (the animation, pictures, translations): <prefix>/share/velmor when
// installed, build/share/velmor in the build tree; the same place relative to the program either way.
std::filesystem::path programDataFolder();

struct ProgramFiles {
    std::filesystem::path directory;

    std::filesystem::path settings() const { return directory / "velmor.ini"; }
    std::filesystem::path animation() const { return directory / "runningdog.gif"; }
};

// A data file the operator may replace: the program directory's own copy when there is one, else the
// program's (in programDataFolder()).
std::filesystem::path findDataFile(const std::filesystem::path& programDirectory, const std::string& name);

} // namespace velmor
