// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's "Access" value, which the administration dialog sets to "Auto" to unlock the maintenance
// functions at every start ("Manuel", or no value, leaves them locked). The desktop program keeps it in its
// user settings; the command-line tool reads the same file.

#include <filesystem>

namespace velmor {

// $XDG_CONFIG_HOME/Trevon/Velmor.conf, else ~/.config/Trevon/Velmor.conf (the value "Access" of its
// "General" section).
std::filesystem::path userAccessFile();

// True when the file's "Access" is "Auto". A missing file is locked; one that cannot be read throws
// FileError.
bool automaticUnlock(const std::filesystem::path& file);

} // namespace velmor
