#pragma once
// A file written through a buffer; every failure (cannot create, disk full) becomes a FileError.
// With Replace::Atomically the text goes to a file beside the target, which is renamed over it only once
// everything was written, so a crash or a full disk never leaves the target half written.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmor {

class OutputFile {
public:
    enum class Replace { Directly, Atomically };

    explicit OutputFile(const std::filesystem::path& file, Replace mode = Replace::Directly);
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

    std::filesystem::path target_;
    std::filesystem::path writing_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::string buffer_;
};

} // namespace velmor
