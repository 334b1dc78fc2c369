// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/working_folder.hpp"

#include "base/errors.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace velmor {

namespace fs = std::filesystem;

namespace {
constexpr const char* kLockName = "lock";

// The lock is the kernel's: it goes with the program, however the program ends.
int lockedFile(const fs::path& file, int flags) {
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return -1;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// A folder whose lock nobody holds belongs to a program that is gone. A folder without a lock file is being
// made by a program starting now: it is left alone.
void removeFoldersOfProgramsGone(const fs::path& parent) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
        std::error_code ignored;
        if (!entry.is_directory(ignored))
            continue;
        const int descriptor = lockedFile(entry.path() / kLockName, O_RDWR);
        if (descriptor < 0)
            continue;
        fs::remove_all(entry.path(), ignored);
        ::close(descriptor);
    }
}
} // namespace

fs::path WorkingFolder::parentIn(const fs::path& programDirectory) {
    return programDirectory / ".working";
}

WorkingFolder::WorkingFolder(const fs::path& programDirectory) {
    const fs::path parent = parentIn(programDirectory);
    std::error_code error;
    fs::create_directories(parent, error);
    if (error)
        throw FileError(parent, "create", error.value());
    removeFoldersOfProgramsGone(parent);

    std::string name = (parent / "XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr)
        throw FileError(parent, "create", errno);
    path_ = name;
    // Locked before it takes its name, so that no other start ever finds it unlocked.
    const fs::path locking = path_ / (std::string(kLockName) + ".new");
    lock_ = lockedFile(locking, O_RDWR | O_CREAT);
    if (lock_ < 0 || ::rename(locking.c_str(), (path_ / kLockName).c_str()) != 0) {
        const int reason = errno;
        if (lock_ >= 0)
            ::close(lock_);
        fs::remove_all(path_, error);
        throw FileError(path_ / kLockName, "create", reason);
    }
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    ::close(lock_);
}

} // namespace velmor
