#include "files/output_file.hpp"

#include "base/errors.hpp"

#include <cerrno>
#include <cstdio>
#if defined(__unix__)
#include <unistd.h>
#endif

namespace velmor {

namespace {
std::filesystem::path besideTarget(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".writing";
    return temporary;
}
} // namespace

OutputFile::OutputFile(const std::filesystem::path& file, Replace mode)
    : target_(file), writing_(mode == Replace::Atomically ? besideTarget(file) : file),
      file_(std::fopen(writing_.c_str(), "wb"), &std::fclose) {
    if (!file_)
        throw FileError(target_, "create", errno);
}

OutputFile::~OutputFile() {
    if (file_ && writing_ != target_) {
        file_.reset();
        std::remove(writing_.c_str()); // abandoned: leave the target as it was
    }
}

void OutputFile::flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size())
        throw FileError(target_, "write", errno ? errno : EIO);
    buffer_.clear();
}

void OutputFile::commit() {
    flush();
    if (std::fflush(file_.get()) != 0)
        throw FileError(target_, "write", errno ? errno : EIO);
#if defined(__unix__)
    // The new content must be on disk before the rename makes it the file.
    if (writing_ != target_ && ::fsync(fileno(file_.get())) != 0)
        throw FileError(target_, "write", errno);
#endif
    std::FILE* raw = file_.release();
    if (std::fclose(raw) != 0) {
        int error = errno ? errno : EIO;
        if (writing_ != target_)
            std::remove(writing_.c_str());
        throw FileError(target_, "write", error);
    }
    if (writing_ != target_) {
        std::error_code error;
        std::filesystem::rename(writing_, target_, error);
        if (error) {
            std::remove(writing_.c_str());
            throw FileError(target_, "replace", error.value());
        }
    }
}

} // namespace velmor
