// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"

#include <cstdio>
#include <cstring>
#include <utility>

namespace velmor {

namespace {
// Counted in characters, not bytes; see the lead-byte test in describeFound.
constexpr std::size_t kShownCharacters = 60;

std::string place(const std::filesystem::path& file, long line) {
    // A line of 0 or less leaves only the file name.
    return line > 0 ? file.string() + ", line " + std::to_string(line) : file.string();
}
} // namespace

// A value (rather than a line) that is empty.
static std::string describeValue(std::string_view text) {
    // This differs from describeFound only for an empty text, where it names a value and not a
    // line.
    return text.empty() ? std::string("an empty value") : describeFound(text);
}

std::string describeFound(std::string_view text) {
    if (text.empty())
        return "an empty line";
    std::string shown = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A character is counted at each byte that is not a UTF-8 continuation byte. A multi-byte
        // character therefore counts once and is never split, and the lead byte of the 61st
        // character ends the text with the ellipsis.
        if ((byte & 0xC0) != 0x80 && characters++ == kShownCharacters) {
            shown += "\u2026";
            break;
        }
        if (byte == '\t')
            shown += "\\t";
        else if (byte == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else
            shown += text[i];
    }
    return shown + "\"";
}

// The text and the detail are kept apart so that located() can rebuild the message with a place in
// front of it.
ConversionError::ConversionError(std::string offendingText, std::string what)
    : Error(describeValue(offendingText) + " " + what), offendingText_(std::move(offendingText)),
      detail_(std::move(what)) {}

ConversionError ConversionError::located(const std::filesystem::path& file, long line) const {
    ConversionError located(offendingText_, detail_);
    // Assigning through the Error base replaces only the message and its UserText. The copied
    // offending text and detail stay, and the file and line are then set on the copy.
    static_cast<Error&>(located) =
        Error(place(file, line) + ": " + describeValue(offendingText_) + " " + detail_);
    located.file_ = file.string();
    located.line_ = line;
    return located;
}

namespace {
// The failed action's wording: each has an identity of its own, so the program can word it whole.
UserText failedAction(const std::filesystem::path& file, const std::string& action, int errorNumber) {
    static constexpr std::pair<std::string_view, TextId> kActions[] = {
        {"open", TextId::CannotOpenFile},       {"read", TextId::CannotReadFile},
        {"create", TextId::CannotCreateFile},   {"write", TextId::CannotWriteFile},
        {"rename", TextId::CannotRenameFile},   {"replace", TextId::CannotReplaceFile},
        {"copy", TextId::CannotCopyFile}};
    // The values fill the wording in order: %1 the file, %2 the system's text for the error
    // number, %3 the number itself.
    std::vector<std::string> values{file.string(), std::strerror(errorNumber), std::to_string(errorNumber)};
    for (const auto& [name, id] : kActions)
        if (action == name)
            return {id, std::move(values)};
    // An action not in the table gets a plain English message built from the same three values.
    return plainText("Cannot " + action + " " + fillPattern("%1: %2 (error %3)", values));
}
} // namespace

FileError::FileError(const std::filesystem::path& file, const std::string& action, int errorNumber)
    : Error(failedAction(file, action, errorNumber)), file_(file.string()), errorNumber_(errorNumber) {}

FileError::FileError(const std::filesystem::path& file, const std::string& why)
    : Error(file.string() + ": " + why), file_(file.string()), errorNumber_(0) {}

FileContentError::FileContentError(const std::filesystem::path& file, long line, const std::string& text,
                                   const std::string& why)
    : Error(place(file, line) + ": " + describeFound(text) + " " + why), line_(line) {}

FileContentError::FileContentError(const std::filesystem::path& file, long line, const std::string& message)
    : Error(place(file, line) + ": " + message), line_(line) {}

} // namespace velmor
