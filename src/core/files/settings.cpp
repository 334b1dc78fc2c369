// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/settings.hpp"

#include "base/numbers.hpp"
#include "files/profile_file.hpp"

#include <algorithm>
#include <cstdlib>

namespace velmor {

namespace {
// ProfileFile compares section names without regard to case, so these also match lower-case
// sections in a hand-edited file.
constexpr std::string_view kSettingsSection = "SETTINGS";
constexpr std::string_view kLanguageSection = "LANGUAGE";
constexpr std::string_view kDirectorySection = "DIRECTORY";

// When HOME is unset or empty, the root directory is used.
std::filesystem::path homeDirectory() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}
} // namespace

std::string SettingsFile::readString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    // Each call loads the file again, so a read always sees the latest write.
    return readProfileString(file_, section, key, fallback);
}

int SettingsFile::readInt(std::string_view section, std::string_view key, int fallback) const {
    // The file is loaded in full for each key. A value that is present but not a whole number,
    // such as "12a", gives the fallback just as a missing key does.
    const auto value = ProfileFile::load(file_).value(section, key);
    if (!value)
        return fallback;
    return tryParseInt(*value).value_or(fallback);
}

void SettingsFile::writeString(std::string_view section, std::string_view key, std::string_view value) const {
    writeProfileString(file_, section, key, value);
}

void SettingsFile::writeInt(std::string_view section, std::string_view key, int value) const {
    // The number goes through writeString, so each call rewrites the file once.
    writeString(section, key, formatInt(value));
}

WindowGeometry SettingsFile::windowGeometry() const {
    // The file is loaded once, so all four keys come from the same snapshot.
    const ProfileFile profile = ProfileFile::load(file_);
    // A key that is missing or not an integer keeps the WindowGeometry default of that member.
    auto integer = [&](std::string_view key, int fallback) {
        const auto text = profile.value(kSettingsSection, key);
        return text ? tryParseInt(*text).value_or(fallback) : fallback;
    };
    WindowGeometry geometry;
    geometry.width = integer("Width", geometry.width);
    geometry.height = integer("Heigth", geometry.height); // the key has always been spelled so
    geometry.x = integer("X", geometry.x);
    geometry.y = integer("Y", geometry.y);
    return geometry;
}

WindowGeometry fitToScreen(const WindowGeometry& saved, int screenWidth, int screenHeight) {
    const WindowGeometry defaults;
    // A size that is not positive takes the default, and the result is clamped to 1 through the
    // screen size. For example, width 2000 on a 1280 screen gives 1280, and width −5 gives 800.
    auto length = [](int value, int fallback, int screen) {
        return std::clamp(value > 0 ? value : fallback, 1, std::max(screen, 1));
    };
    auto place = [](int value, int lowest, int screen) {
        // Zero stays 0 for centred. Otherwise the value is clamped to [min(lowest, 0), max(screen
        // − 64, 0)]. For example, with width 800 on a 1280 screen, x lies in [−736, 1216], so x =
        // −1000 becomes −736 and 64 pixels stay visible.
        return value == 0 ? 0 : std::clamp(value, std::min(lowest, 0), std::max(screen - kReachable, 0));
    };
    WindowGeometry fitted;
    fitted.width = length(saved.width, defaults.width, screenWidth);
    fitted.height = length(saved.height, defaults.height, screenHeight);
    fitted.x = place(saved.x, kReachable - fitted.width, screenWidth);
    // The lowest y is 0, so the top edge, and with it the title bar, can never go above the
    // screen.
    fitted.y = place(saved.y, 0, screenHeight);
    return fitted;
}

void SettingsFile::writeWindowGeometry(const WindowGeometry& geometry) const {
    // All four keys are set on one loaded copy and saved together, which replaces the file once
    // rather than four times.
    ProfileFile profile = ProfileFile::load(file_);
    profile.setValue(kSettingsSection, "Width", formatInt(geometry.width));
    profile.setValue(kSettingsSection, "Heigth", formatInt(geometry.height));
    profile.setValue(kSettingsSection, "X", formatInt(geometry.x));
    profile.setValue(kSettingsSection, "Y", formatInt(geometry.y));
    profile.save(file_);
}

std::string SettingsFile::language() const {
    // "English" is returned when the key is missing, and also when the file does not exist.
    return readString(kLanguageSection, "Langue", "English");
}

void SettingsFile::writeLanguage(std::string_view language) const {
    writeString(kLanguageSection, "Langue", language);
}

std::filesystem::path SettingsFile::defaultDirectory() const {
    const std::string stored = readString(kDirectorySection, "Default", "");
    // An empty or missing value falls back to the home directory.
    return stored.empty() ? homeDirectory() : std::filesystem::path(stored);
}

void SettingsFile::writeDefaultDirectory(const std::filesystem::path& directory) const {
    writeString(kDirectorySection, "Default", directory.string());
}

std::filesystem::path resolveProgramDirectory(const std::filesystem::path& configured) {
    std::error_code error;
    // The error_code overloads keep a missing or unusable directory from throwing; any failure
    // falls through to the unchanged current directory.
    if (!configured.empty() && std::filesystem::is_directory(configured, error)) {
        // Made absolute before it becomes the current directory, from which a relative name means another.
        const std::filesystem::path directory = std::filesystem::absolute(configured, error);
        if (!error)
            std::filesystem::current_path(directory, error);
        if (!error)
            return directory;
    }
    return std::filesystem::current_path();
}

} // namespace velmor
