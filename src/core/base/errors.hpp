// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's one error type family. A text that should be a number but is not, a file that cannot be
// opened or written, and a file whose content cannot be taken all become exceptions that carry what the
// user needs to see: the offending text and, once known, the file and line.

#include "base/user_text.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmor {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message), message_(message), text_(plainText(message)) {}
    // An error the program words by its identity; what() is its English wording.
    explicit Error(const UserText& text) : Error(englishText(text)) { text_ = text; }
    const char* what() const noexcept override { return message_.c_str(); }
    // What the message says, for the program to word it in its language: Plain (the English message) unless
    // the error has an identity and no consequence was added.
    const UserText& text() const noexcept { return text_; }
    // Adds what followed from the error ("nothing was written to ..."), keeping the error's type.
    void addConsequence(std::string_view text) {
        message_ += "; ";
        message_ += text;
        text_ = plainText(message_);
    }

private:
    std::string message_;
    UserText text_;
};

// What was found where something else was expected, as a message names it: the text in quotes, control
// bytes escaped and cut at 60 characters with "…"; "an empty line" for an empty text.
std::string describeFound(std::string_view text);
inline constexpr const char* kEndOfFile = "the end of the file";

// A text that should hold a number (or another typed value) but does not.
class ConversionError : public Error {
public:
    ConversionError(std::string offendingText, std::string what);

    const std::string& offendingText() const noexcept { return offendingText_; }
    const std::string& file() const noexcept { return file_; }
    long line() const noexcept { return line_; }

    // Adds the place where the text was found; the message then names file, line and text.
    ConversionError located(const std::filesystem::path& file, long line) const;

private:
    std::string offendingText_;
    std::string detail_;
    std::string file_;
    long line_ = 0;
};

// A file that cannot be opened, created, read or written.
class FileError : public Error {
public:
    FileError(const std::filesystem::path& file, const std::string& action, int errorNumber);
    // A refusal that is not the system's (for instance writing a file over itself): "FILE: why".
    FileError(const std::filesystem::path& file, const std::string& why);
    const std::string& file() const noexcept { return file_; }
    int errorNumber() const noexcept { return errorNumber_; }

private:
    std::string file_;
    int errorNumber_;
};

// A file whose content is refused as a whole (for instance more sensors than the program can hold).
class FileContentError : public Error {
public:
    // "FILE, line N: "text" why"; the text as describeFound shows it.
    FileContentError(const std::filesystem::path& file, long line, const std::string& text,
                     const std::string& why);
    // "FILE, line N: message" (no line part for line 0).
    FileContentError(const std::filesystem::path& file, long line, const std::string& message);
    long line() const noexcept { return line_; }

private:
    long line_ = 0;
};

} // namespace velmor
