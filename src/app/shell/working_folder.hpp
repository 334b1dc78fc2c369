// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of one running program's working files: the working measurement file and the probe's memory
// dump. Each running program has a folder of its own inside the program directory's ".working" folder, so two
// programs on one data folder never open, read or save each other's data. The folder is locked while its
// program runs and removed when it ends; a folder whose program is gone without removing it (a crash) is
// removed by the next start, so nothing in it is ever taken for the user's data.

#include <filesystem>

namespace velmor {

class WorkingFolder {
public:
    // Makes the folder (and removes the folders of programs that are gone). Throws FileError when it cannot
    // be made.
    explicit WorkingFolder(const std::filesystem::path& programDirectory);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

    // Where the working folders of a program directory live.
    static std::filesystem::path parentIn(const std::filesystem::path& programDirectory);

private:
    std::filesystem::path path_;
    int lock_ = -1; // held open (and locked) for the program's run
};

} // namespace velmor
