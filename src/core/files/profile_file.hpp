// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sectioned "key=value" files (the settings file, parameter files) with the behaviour the existing files rely
// on: section and key names compare without regard to letter case, values are read without surrounding blanks
// (and without one pair of surrounding quotes), writing a key replaces its value in place or adds the key at
// the end of its section (or the section at the end of the file), and every other line is kept as it was.
// Files are Windows-1252 with CR LF; the values handed in and out are UTF-8.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class ProfileFile {
public:
    // A missing file gives an empty profile; one that cannot be read throws FileError.
    static ProfileFile load(const std::filesystem::path& file);
    static ProfileFile parse(std::string_view bytes);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string value(std::string_view section, std::string_view key, std::string_view fallback) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string bytes() const;
    // Replaces the file atomically; throws FileError.
    void save(const std::filesystem::path& file) const;

private:
    struct Line {
        std::string text;    // as in the file (Windows-1252), without the line end
        std::string section; // for a section line: its name
        std::string key;     // for a key line: its name, blanks trimmed
        bool isSection = false;
        bool isKey = false;
    };
    static Line classify(std::string text);
    // The first section line of that name, or npos.
    std::size_t findSection(std::string_view section) const;
    std::size_t findKey(std::size_t sectionLine, std::string_view key) const;

    std::vector<Line> lines_;
};

// One value read or written at a time, each write going to the file at once (the settings file's way).
std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view fallback);
void writeProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

} // namespace velmor
