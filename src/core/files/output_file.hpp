// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written through a buffer; every failure (cannot create, disk full, file-size limit) becomes a
// FileError.
// With Replace::Atomically the text goes to a file of its own beside the target, which is renamed over it
// only once everything was written, so a crash or a full disk never leaves the target half written. The
// temporary file is created exclusively under a name of its own (never a user's "NAME.writing"); a
// destination that is a link is written where the link points, keeping the link; a replaced file keeps its
// permissions. A destination that is one of the files the command reads, a folder or a read-only file is
// refused before anything is written.

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class OutputFile {
public:
    enum class Replace { Directly, Atomically };

    // `reads`: the files the command reads, which the destination must not be (under any name or link).
    explicit OutputFile(const std::filesystem::path& file, Replace mode = Replace::Directly,
                        std::initializer_list<std::filesystem::path> reads = {});
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kFlushSize)
            flush();
    }
    void write(char c) {
        buffer_ += c;
        if (buffer_.size() >= kFlushSize)
            flush();
    }
    // Writes the rest, closes, and (atomically) renames into place. Throws FileError.
    void commit();

private:
    static constexpr std::size_t kFlushSize = 1 << 18;
    void flush();

    std::filesystem::path target_;  // as the user named it, for messages
    std::filesystem::path replaced_; // where the link leads, the file the rename replaces
    std::filesystem::path writing_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::string buffer_;
};

// The whole of `from` copied to `to` through an atomic OutputFile. Throws FileError naming the file at fault.
void copyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether `name` is a temporary file an OutputFile makes; gives the process that made it.
std::optional<long> temporaryFileOwner(std::string_view name);

} // namespace velmor
