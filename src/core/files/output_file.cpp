// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_file.hpp"

#include "base/errors.hpp"
#include "files/abandoned_files.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor {

namespace fs = std::filesystem;

namespace {

// These two marks must match what temporaryFileOwner parses, or leftover temporaries would no
// longer be recognised.
constexpr std::string_view kTemporaryMark = ".velmor-";
constexpr std::string_view kTemporaryEnd = ".writing";
// Room left in a 255-byte name for the mark, the process and the unique part.
constexpr std::size_t kNameKept = 200;

// ".NAME.velmor-PID-UNIQUE.writing": hidden, tied to the process that writes it, and unique.
fs::path temporaryName(const fs::path& target) {
    // The generator is seeded once per thread; each 64-bit draw becomes at most 16 hex digits.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string name = "." + target.filename().string().substr(0, kNameKept);
    name += kTemporaryMark;
    name += std::to_string(::getpid());
    char unique[17];
    // Base 16 needs at most 16 digits for 64 bits, so the result fits the buffer, and the text is
    // taken up to end with no terminator.
    const auto end = std::to_chars(unique, unique + 16, generator(), 16).ptr;
    name += "-" + std::string(unique, end);
    name += kTemporaryEnd;
    return target.parent_path() / name;
}

// The file a destination stands for: a link is followed, so the link stays and its file is replaced.
fs::path resolved(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error))
        return file;
    // If the link cannot be resolved, the link's own path is used.
    const fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

// A destination that does not exist yet passes every check. equivalent errors on it, and those
// errors count as not the same file. An existing file must be writable, or the access errno is
// reported.
void refuseUnusable(const fs::path& file, const fs::path& replaced,
                    std::initializer_list<fs::path> reads) {
    std::error_code error;
    for (const fs::path& read : reads)
        if (fs::equivalent(replaced, read, error) && !error)
            throw FileError(file, "is also a file this command reads (" + read.string() +
                                      "): choose another name; nothing was written");
    const fs::file_status status = fs::status(replaced, error);
    if (!fs::exists(status))
        return;
    if (fs::is_directory(status))
        throw FileError(file, "is a folder; nothing was written");
    if (!fs::is_regular_file(status))
        throw FileError(file, "is not a regular file; nothing was written");
    if (::access(replaced.c_str(), W_OK) != 0)
        throw FileError(file, "create", errno);
}

// Created exclusively: an existing file of that name (whoever made it) is never opened.
int createTemporary(const fs::path& target, const fs::path& replaced, fs::path& writing) {
    // Up to 100 names are tried. Only a name clash (EEXIST) leads to another try; any other error
    // stops at once. O_NOFOLLOW keeps a link placed at that name from being followed.
    for (int attempt = 0; attempt < 100; ++attempt) {
        writing = temporaryName(replaced);
        const int fd = ::open(writing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            struct stat old {};
            if (::stat(replaced.c_str(), &old) == 0)
                ::fchmod(fd, old.st_mode & 07777); // best effort: a mode we may not set stays the default
            return fd;
        }
        if (errno != EEXIST)
            throw FileError(target, "create", errno);
    }
    throw FileError(target, "create", EEXIST);
}

} // namespace

OutputFile::OutputFile(const fs::path& file, Replace mode, std::initializer_list<fs::path> reads)
    : target_(file), replaced_(resolved(file)), file_(nullptr, &std::fclose) {
    refuseUnusable(target_, replaced_, reads);
    // Directly truncates the target at once, so a failure midway leaves it partly written, and
    // nothing undoes that.
    if (mode == Replace::Directly) {
        writing_ = replaced_;
        file_.reset(std::fopen(writing_.c_str(), "wb"));
        if (!file_)
            throw FileError(target_, "create", errno);
        return;
    }
    const fs::path folder = replaced_.has_parent_path() ? replaced_.parent_path() : fs::path(".");
    // Leftover temporaries in the folder are cleared before a new one is made.
    removeAbandonedTemporaries(folder);
    const int fd = createTemporary(target_, replaced_, writing_);
    file_.reset(::fdopen(fd, "wb"));
    // The descriptor is closed by hand because no FILE owns it yet, and the empty temporary is
    // removed.
    if (!file_) {
        const int error = errno;
        ::close(fd);
        ::unlink(writing_.c_str());
        throw FileError(target_, "create", error);
    }
}

OutputFile::~OutputFile() {
    // file_ still being set means commit never released it, so the temporary is removed and the
    // target is left as it was.
    if (file_ && writing_ != replaced_) {
        file_.reset();
        ::unlink(writing_.c_str()); // abandoned: leave the target as it was
    }
}

void OutputFile::flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size())
        throw FileError(target_, "write", errno ? errno : EIO);
    buffer_.clear();
}

// The steps run in order: write the buffer, flush stdio, fsync, close, then rename. Because the
// rename is last, any failure before it leaves the target unchanged in Atomically mode.
void OutputFile::commit() {
    flush();
    if (std::fflush(file_.get()) != 0)
        throw FileError(target_, "write", errno ? errno : EIO);
    // The new content must be on disk before the rename makes it the file.
    if (writing_ != replaced_ && ::fsync(fileno(file_.get())) != 0)
        throw FileError(target_, "write", errno);
    // The FILE is released before fclose, so the destructor neither closes it twice nor runs its
    // cleanup. That is why the failure paths below unlink the temporary themselves.
    std::FILE* raw = file_.release();
    if (std::fclose(raw) != 0) {
        const int error = errno ? errno : EIO;
        if (writing_ != replaced_)
            ::unlink(writing_.c_str());
        throw FileError(target_, "write", error);
    }
    if (writing_ != replaced_ && ::rename(writing_.c_str(), replaced_.c_str()) != 0) {
        const int error = errno;
        ::unlink(writing_.c_str());
        throw FileError(target_, "replace", error);
    }
}

void copyFileReplacing(const fs::path& from, const fs::path& to) {
    // The source is opened first, so a missing source throws before any temporary exists. Passing
    // from as a read file refuses a copy onto itself.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(from.c_str(), "rb"), &std::fclose);
    if (!in)
        throw FileError(from, "open", errno);
    OutputFile out(to, OutputFile::Replace::Atomically, {from});
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        out.write(std::string_view(buffer, count));
    if (std::ferror(in.get()))
        throw FileError(from, "read", errno ? errno : EIO);
    out.commit();
}

// For example, ".data.mra.velmor-4242-1f3a.writing" loses ".writing", the mark is found at index 9
// and the last dash just before "1f3a", which leaves the digits "4242". rfind uses the last mark,
// so a target name that itself holds the mark still parses.
std::optional<long> temporaryFileOwner(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporaryEnd))
        return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const auto mark = name.rfind(kTemporaryMark);
    const auto dash = name.rfind('-');
    // Refused here: a mark at index 0, which means an empty target name, and a dash that leaves no
    // room for a digit.
    if (mark == std::string_view::npos || mark == 0 || dash <= mark + kTemporaryMark.size())
        return std::nullopt;
    const std::string_view digits = name.substr(mark + kTemporaryMark.size(), dash - mark - kTemporaryMark.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // Every character must be a digit and the number must be positive.
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

} // namespace velmor
