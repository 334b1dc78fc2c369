#pragma once
// The core's one error type family. A text that should be a number but is not, a file that cannot be
// opened or written, and a file whose content cannot be taken all become exceptions that carry what the
// user needs to see: the offending text and, once known, the file and line.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmor {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    const std::string& file() const noexcept { return file_; }
    int errorNumber() const noexcept { return errorNumber_; }

private:
    std::string file_;
    int errorNumber_;
};

// A file whose content is refused as a whole (for instance more sensors than the program can hold).
class FileContentError : public Error {
public:
    FileContentError(const std::filesystem::path& file, long line, const std::string& text,
                     const std::string& why);
};

} // namespace velmor
