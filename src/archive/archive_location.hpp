// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the archive lives: "postgresql://..." (a laboratory's server), "sqlite:PATH" (a file elsewhere),
// or by default one SQLite file in the user's data folder. Chosen by --archive, else [ARCHIVE] Url of
// velmor.ini.

#include "archive/database.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmor::archive {

inline constexpr const char* kArchiveSection = "ARCHIVE";
inline constexpr const char* kArchiveUrlKey = "Url";

// $XDG_DATA_HOME/velmor/archive.sqlite, else ~/.local/share/velmor/archive.sqlite.
std::filesystem::path defaultArchiveFile();

// The URL given, else the settings file's, else the default file's "sqlite:" URL.
std::string chooseArchiveUrl(const std::optional<std::string>& given, const std::filesystem::path& settingsFile);

// Connects; throws ArchiveError for an unknown kind of URL or a database that cannot be reached.
std::unique_ptr<Database> connectArchive(const std::string& url);

} // namespace velmor::archive
