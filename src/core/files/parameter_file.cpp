// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/parameter_file.hpp"

#include "base/cp1252.hpp"
#include "base/errors.hpp"
#include "files/profile_file.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace velmor {

namespace {
// Block 0 is "Master" and block 3 is "Sensor3".
std::string sectionOf(int block) {
    return block == 0 ? "Master" : "Sensor" + std::to_string(block);
}

// Visits every field of every block in order. Keys are 1-based, so field 0 of block 2 is key "1"
// in section "Sensor2".
template <typename Visit> void forEachKey(Visit&& visit) {
    for (int block = 0; block < kHeaderBlocks; ++block) {
        const std::string section = sectionOf(block);
        for (int f = 0; f < kFieldsPerBlock; ++f)
            visit(section, std::to_string(f + 1), block, f);
    }
}
} // namespace

void writeParameters(ProfileFile& profile, const HeaderValues& header) {
    forEachKey([&](const std::string& section, const std::string& key, int block, int f) {
        profile.setValue(section, key, header.field(block, f));
    });
}

void readParameters(const ProfileFile& profile, HeaderValues& header) {
    forEachKey([&](const std::string& section, const std::string& key, int block, int f) {
        // A key the profile lacks reads "0", so a partial file still fills every field.
        header.field(block, f) = profile.value(section, key, "0");
    });
}

void saveParameterFile(const std::filesystem::path& file, const HeaderValues& header) {
    // The existing file is loaded first so its other sections and keys survive. A missing file
    // starts empty, and the save replaces the file atomically.
    ProfileFile profile = ProfileFile::load(file);
    writeParameters(profile, header);
    profile.save(file);
}

void loadParameterFile(const std::filesystem::path& file, HeaderValues& header) {
    readParameters(ProfileFile::load(file), header);
}

namespace {
// Only a trailing '\r' is stripped, which handles CR LF line ends.
std::string_view trimmedLine(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Refuses what a lenient reading would silently turn into zeros: a section given twice (its second half
// would be ignored) or a line that is no section, key or comment (a stray "[" hides the keys after it).
void checkLines(const std::filesystem::path& file, std::string_view bytes) {
    std::set<std::string> sections;
    long number = 0;
    // Line numbers count from 1. A missing final '\n' ends the last line at the end of the bytes,
    // and a final '\n' adds no extra line.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view line = trimmedLine(bytes.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']')
                throw FileContentError(file, number, cp1252ToUtf8(line), "is not a section line \"[name]\"");
            // Names are compared trimmed and lower-cased, as ProfileFile matches them, so
            // "[master]" after "[Master]" counts as a repeat.
            if (!sections.insert(lowerCase(trimmedLine(line.substr(1, line.size() - 2)))).second)
                throw FileContentError(file, number, cp1252ToUtf8(line), "repeats a section");
            continue;
        }
        if (line.find('=') == std::string_view::npos)
            throw FileContentError(file, number, cp1252ToUtf8(line), "is neither a section nor a key");
    }
}
} // namespace

HeaderValues readParameterFile(const std::filesystem::path& file) {
    std::error_code error;
    // A folder is reported as EISDIR and a missing path as ENOENT.
    if (!std::filesystem::is_regular_file(file, error))
        throw FileError(file, "open", std::filesystem::exists(file, error) ? EISDIR : ENOENT);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(file, "open", errno);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad())
        throw FileError(file, "read", errno ? errno : EIO);
    // A file saved as UTF-8 by an editor: its text is brought to the code page the files use.
    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Mark))
        bytes = utf8ToCp1252(std::string_view(bytes).substr(kUtf8Mark.size()));
    // The strict checks run before parse, so a malformed file is refused before any value is taken
    // from it.
    checkLines(file, bytes);
    const ProfileFile profile = ProfileFile::parse(bytes);
    if (!profile.value("Master", std::to_string(master::kSensorNumber + 1)))
        throw FileContentError(file, 0, "not a parameter file (no sensor count in its [Master] section)");
    HeaderValues header;
    readParameters(profile, header);
    return header;
}

} // namespace velmor
