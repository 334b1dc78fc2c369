// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_location.hpp"

#include "archive/postgres_database.hpp"
#include "archive/sqlite_database.hpp"
#include "files/settings.hpp"

#include <cstdlib>

namespace velmor::archive {

std::filesystem::path defaultArchiveFile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "velmor" / "archive.sqlite";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "velmor" / "archive.sqlite";
}

std::string chooseArchiveUrl(const std::optional<std::string>& given, const std::filesystem::path& settingsFile) {
    if (given && !given->empty())
        return *given;
    if (std::filesystem::exists(settingsFile)) {
        const std::string configured = SettingsFile(settingsFile).readString(kArchiveSection, kArchiveUrlKey, "");
        if (!configured.empty())
            return configured;
    }
    return "sqlite:" + defaultArchiveFile().string();
}

std::unique_ptr<Database> connectArchive(const std::string& url) {
    if (url.starts_with("postgresql://") || url.starts_with("postgres://"))
        return std::make_unique<PostgresDatabase>(url);
    if (url.starts_with("sqlite:") && url.size() > 7)
        return std::make_unique<SqliteDatabase>(url.substr(7));
    throw ArchiveError("\"" + withoutPassword(url) +
                       "\" names no archive: write postgresql://USER:PASSWORD@HOST/DATABASE or sqlite:FILE.");
}

} // namespace velmor::archive
