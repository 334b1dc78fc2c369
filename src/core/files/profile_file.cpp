// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/profile_file.hpp"

#include "base/cp1252.hpp"
#include "base/errors.hpp"
#include "files/output_file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace velmor {

namespace {
// Only spaces and tabs are trimmed; a text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Case is folded for ASCII letters only; bytes above 127 must match exactly. This makes section
// and key lookups ignore case.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// One pair of matching outer quotes is removed, so "'a'" gives a; a lone quote character is kept
// as it is.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}
} // namespace

// The raw text is kept for saving, and classification only records the section name or the key. A
// '[' line without ']' takes the rest of the line as its name. A line starting with ';', or a line
// without '=', is kept verbatim as neither.
ProfileFile::Line ProfileFile::classify(std::string text) {
    Line line;
    const std::string_view content = trimmed(text);
    if (!content.empty() && content.front() == '[') {
        const auto close = content.find(']');
        line.isSection = true;
        // close - 1 is the length between the brackets: for "[Master]" close is 7, and substr(1,
        // 6) gives "Master".
        line.section = std::string(
            trimmed(content.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
    } else if (!content.empty() && content.front() != ';') {
        const auto equals = content.find('=');
        if (equals != std::string_view::npos) {
            line.isKey = true;
            line.key = std::string(trimmed(content.substr(0, equals)));
        }
    }
    line.text = std::move(text);
    return line;
}

// Lines are split on '\n' with one trailing '\r' dropped. Empty input gives no lines.
ProfileFile ProfileFile::parse(std::string_view bytes) {
    ProfileFile profile;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        profile.lines_.push_back(classify(std::string(text)));
        start = end + 1;
    }
    return profile;
}

ProfileFile ProfileFile::load(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file gives an empty profile rather than an error, so a later save creates the
    // file.
    if (!std::filesystem::exists(file, error))
        return {};
    if (std::filesystem::is_directory(file, error))
        throw FileError(file, "read", EISDIR);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in)
        throw FileError(file, "open", errno);
    std::string bytes;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;)
        bytes.append(buffer, got);
    if (std::ferror(in.get()))
        throw FileError(file, "read", errno ? errno : EIO);
    return parse(bytes);
}

// Only the first section of a name is found, so keys in a later section of the same name are never
// read.
std::size_t ProfileFile::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection && sameName(lines_[i].section, section))
            return i;
    return std::string::npos;
}

std::size_t ProfileFile::findKey(std::size_t sectionLine, std::string_view key) const {
    // The search stops at the next section line, so keys are looked up only within their own
    // section.
    for (std::size_t i = sectionLine + 1; i < lines_.size() && !lines_[i].isSection; ++i)
        if (lines_[i].isKey && sameName(lines_[i].key, key))
            return i;
    return std::string::npos;
}

// Names are converted to the code page because the lines hold file bytes. The value is the text
// after the first '=', trimmed, unquoted and converted back to UTF-8, so " a = 'x=y' " gives x=y.
std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view key) const {
    const std::string sectionBytes = utf8ToCp1252(section);
    const std::string keyBytes = utf8ToCp1252(key);
    const std::size_t sectionLine = findSection(sectionBytes);
    if (sectionLine == std::string::npos)
        return std::nullopt;
    const std::size_t keyLine = findKey(sectionLine, keyBytes);
    if (keyLine == std::string::npos)
        return std::nullopt;
    const std::string_view text = lines_[keyLine].text;
    return cp1252ToUtf8(unquoted(trimmed(text.substr(text.find('=') + 1))));
}

std::string ProfileFile::value(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

void ProfileFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionBytes = utf8ToCp1252(section);
    const std::string keyBytes = utf8ToCp1252(key);
    Line keyLine = classify(keyBytes + "=" + utf8ToCp1252(value));
    std::size_t sectionLine = findSection(sectionBytes);
    if (sectionLine == std::string::npos) {
        // A new section goes at the end, after a blank separator line unless the file already ends
        // with a blank line.
        if (!lines_.empty() && !trimmed(lines_.back().text).empty())
            lines_.push_back(classify(""));
        lines_.push_back(classify("[" + sectionBytes + "]"));
        lines_.push_back(std::move(keyLine));
        return;
    }
    if (const std::size_t existing = findKey(sectionLine, keyBytes); existing != std::string::npos) {
        // An existing key is replaced at its own position, written as key=value without the old
        // spacing.
        lines_[existing] = std::move(keyLine);
        return;
    }
    // After the section's last non-empty line, so that the blank line before the next section stays.
    std::size_t insertAt = sectionLine + 1;
    // For example, with the section header at index 4, keys at 5 and 6, a blank line at 7 and the
    // next section at 8, insertAt ends at 7.
    for (std::size_t i = sectionLine + 1; i < lines_.size() && !lines_[i].isSection; ++i)
        if (!trimmed(lines_[i].text).empty())
            insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(keyLine));
}

// Every line, the last included, ends in CR LF, whatever line ends the file had.
std::string ProfileFile::bytes() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

void ProfileFile::save(const std::filesystem::path& file) const {
    OutputFile out(file, OutputFile::Replace::Atomically);
    out.write(bytes());
    out.commit();
}

std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view fallback) {
    // Each call loads the whole file; writeProfileString below also rewrites the whole file on
    // every call.
    return ProfileFile::load(file).value(section, key, fallback);
}

void writeProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
    ProfileFile profile = ProfileFile::load(file);
    profile.setValue(section, key, value);
    profile.save(file);
}

} // namespace velmor
