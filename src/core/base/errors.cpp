#include "base/errors.hpp"

#include <cstring>

namespace velmor {

namespace {
std::string quoteText(const std::string& text) {
    return "\"" + text + "\"";
}
} // namespace

ConversionError::ConversionError(std::string offendingText, std::string what)
    : Error(quoteText(offendingText) + " " + what), offendingText_(std::move(offendingText)),
      detail_(std::move(what)) {}

ConversionError ConversionError::located(const std::filesystem::path& file, long line) const {
    ConversionError located(offendingText_, detail_);
    static_cast<Error&>(located) = Error(file.string() + ", line " + std::to_string(line) + ": " +
                                         quoteText(offendingText_) + " " + detail_);
    located.file_ = file.string();
    located.line_ = line;
    return located;
}

FileError::FileError(const std::filesystem::path& file, const std::string& action, int errorNumber)
    : Error("Cannot " + action + " " + file.string() + ": " + std::strerror(errorNumber) + " (error " +
            std::to_string(errorNumber) + ")"),
      file_(file.string()), errorNumber_(errorNumber) {}

FileContentError::FileContentError(const std::filesystem::path& file, long line, const std::string& text,
                                   const std::string& why)
    : Error(file.string() + ", line " + std::to_string(line) + ": " + quoteText(text) + " " + why) {}

} // namespace velmor
