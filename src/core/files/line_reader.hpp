// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a text file line by line without holding it in memory. A line ends at LF; a CR before the LF is
// dropped. Reading past the end gives empty lines, as the measurement files' readers expect.
// Inputs that never end (/dev/zero, /dev/urandom, a runaway pipe) are stopped: a line longer than any line of
// a measurement file, or more bytes than any probe's history, is a FileContentError saying the limit.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// A header line is a 256-byte value and its label, a record line 16 numbers: far below this.
inline constexpr std::size_t kLongestLine = 65536;
// A full probe memory is about 25 MB; decades of merged readings stay far below this.
inline constexpr std::uint64_t kLargestInput = std::uint64_t{1} << 31;

class LineReader {
public:
    // Throws FileError when the file cannot be opened. Messages name the file as `shownName` when one is
    // given (the user's file rather than the copy being read).
    explicit LineReader(const std::filesystem::path& file, const std::filesystem::path& shownName = {});

    bool atEnd();
    // The next line without its end; valid until the next call. Empty at the end of the file.
    std::string_view readLine();
    // Number of the line last read, from 1.
    long lineNumber() const noexcept { return lineNumber_; }
    // Bytes consumed so far, and the file's size, for progress.
    std::uint64_t position() const noexcept { return consumed_; }
    std::uint64_t size() const noexcept { return size_; }
    void rewind();
    // The file's name in messages.
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    bool fill();
    [[noreturn]] void refuseLongLine() const;

    std::filesystem::path path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string carry_;
    long lineNumber_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace velmor
