// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/automatic_unlock.hpp"

#include "files/profile_file.hpp"

#include <cstdlib>

namespace velmor {

// An empty variable counts as unset. When neither variable is set, base stays empty and the result
// is the relative path Trevon/Velmor.conf, resolved against the current folder.
std::filesystem::path userAccessFile() {
    std::filesystem::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    return base / "Trevon" / "Velmor.conf";
}

bool automaticUnlock(const std::filesystem::path& file) {
    // A missing value defaults to the empty string, so only the exact text "Auto" unlocks; "auto"
    // stays locked.
    return ProfileFile::load(file).value("General", "Access", "") == "Auto";
}

} // namespace velmor
