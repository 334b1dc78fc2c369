// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/line_reader.hpp"

#include "base/errors.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmor {

namespace {
// A large file is read in pieces of at most 1 MiB.
constexpr std::size_t kBufferSize = 1 << 20;

// Removes only one CR, and only one directly before the removed LF.
std::string_view withoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}
std::string tooLargeText() {
    return "the file is larger than " + std::to_string(kLargestInput >> 20) +
           " MiB, far more than any probe's readings: this is not a measurement file";
}
} // namespace

LineReader::LineReader(const std::filesystem::path& file, const std::filesystem::path& shownName)
    : path_(shownName.empty() ? file : shownName), file_(std::fopen(file.c_str(), "rb"), &std::fclose) {
    if (!file_)
        throw FileError(path_, "open", errno);
    // Directories are refused with EISDIR separately from the open.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        throw FileError(path_, "read", EISDIR);
    auto size = std::filesystem::file_size(file, ignored);
    // An unknown size, as for a pipe, becomes 0. Progress is then off, and the size limit is left
    // to fill through consumed_.
    size_ = ignored ? 0 : size;
    if (size_ > kLargestInput)
        throw FileContentError(path_, 0, tooLargeText());
    // A small file needs no large buffer; a large one is read a mebibyte at a time.
    buffer_.resize(static_cast<std::size_t>(std::clamp<std::uint64_t>(size_ + 1, 4096, kBufferSize)));
}

bool LineReader::fill() {
    // This check bounds inputs whose size was unknown at opening.
    if (consumed_ >= kLargestInput)
        throw FileContentError(path_, 0, tooLargeText());
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    // A short read with no data is an error only when the stream reports one; otherwise it is the
    // end of the file.
    if (end_ == 0 && std::ferror(file_.get()))
        throw FileError(path_, "read", errno ? errno : EIO);
    return end_ > 0;
}

bool LineReader::atEnd() {
    return begin_ == end_ && !fill();
}

// Each call counts a line, even past the end. A line inside the buffer comes back as a view into
// it. A line that crosses a refill is gathered in carry_.
std::string_view LineReader::readLine() {
    ++lineNumber_;
    carry_.clear();
    bool carrying = false;
    while (begin_ < end_ || fill()) {
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (newline) {
            const std::size_t length = static_cast<std::size_t>(newline - start);
            // The limit is checked before appending, so carry_ never grows beyond kLongestLine.
            if (carry_.size() + length > kLongestLine)
                refuseLongLine();
            begin_ += length + 1;
            consumed_ += length + 1;
            if (!carrying)
                return withoutCr({start, length});
            carry_.append(start, length);
            return withoutCr(carry_);
        }
        if (carry_.size() + (end_ - begin_) > kLongestLine)
            refuseLongLine();
        carry_.append(start, end_ - begin_);
        consumed_ += end_ - begin_;
        begin_ = end_;
        carrying = true;
    }
    // Reached at the end of the file. It returns a last line that had no LF, or an empty line.
    return withoutCr(carry_);
}

void LineReader::refuseLongLine() const {
    throw FileContentError(path_, lineNumber_,
                           "the line is longer than " + std::to_string(kLongestLine) +
                               " bytes, which no line of a measurement file can be: this is not a "
                               "measurement file");
}

void LineReader::rewind() {
    // Resets positions and counters so that lineNumber() counts again from the start, as the
    // loader's second pass needs.
    std::rewind(file_.get());
    begin_ = end_ = 0;
    lineNumber_ = 0;
    consumed_ = 0;
}

} // namespace velmor
