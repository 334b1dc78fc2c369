// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "velmor.ini" of the program directory: the window geometry, the language and the default
// data directory. Missing or malformed values give the defaults; each write goes to the file at once.

#include <filesystem>
#include <string>
#include <string_view>

namespace velmor {

inline constexpr const char* kSettingsFileName = "velmor.ini";

struct WindowGeometry {
    int width = 800;
    int height = 580;
    int x = 0; // 0: centred
    int y = 0;
};

// The saved geometry made to fit the screen, whatever a hand-edited file holds: a size that is not positive
// takes the default, one larger than the screen the screen's; a position other than 0 ("centred") keeps the
// top edge on the screen and at least kReachable pixels of the window's width and height on it.
inline constexpr int kReachable = 64;
WindowGeometry fitToScreen(const WindowGeometry& saved, int screenWidth, int screenHeight);

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& path() const noexcept { return file_; }

    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The whole number of a key; the fallback for a missing key or one that is not a whole number.
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    // Throws FileError; the file is replaced atomically.
    void writeString(std::string_view section, std::string_view key, std::string_view value) const;
    void writeInt(std::string_view section, std::string_view key, int value) const;

    WindowGeometry windowGeometry() const;
    void writeWindowGeometry(const WindowGeometry& geometry) const;
    std::string language() const; // "English" or "Francais"
    void writeLanguage(std::string_view language) const;
    // The directory the file dialogs offer first; the user's home directory by default.
    std::filesystem::path defaultDirectory() const;
    void writeDefaultDirectory(const std::filesystem::path& directory) const;

private:
    std::filesystem::path file_;
};

// The directory of the program's own files: the configured one when there is one (it then becomes the current
// directory), else the current directory at start-up.
std::filesystem::path resolveProgramDirectory(const std::filesystem::path& configured);

} // namespace velmor
