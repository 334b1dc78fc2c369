// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a killed run leaves behind (a temporary file beside a destination, a working folder) is removed by a
// later run, but only when the process that made it no longer runs: a file of a run still writing stays.

#include <filesystem>
#include <string_view>

namespace velmor {

// Removes from `folder` the temporary files of OutputFiles whose process no longer runs; every other file
// stays.
void removeAbandonedTemporaries(const std::filesystem::path& folder);

// Removes the folders of `parent` named PREFIX followed by the number of a process that no longer runs, if
// they are this user's: their files, then the folder (one that holds a folder is left).
void removeAbandonedWorkFolders(const std::filesystem::path& parent, std::string_view prefix);

} // namespace velmor
