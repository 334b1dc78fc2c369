// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/abandoned_files.hpp"

#include "files/output_file.hpp"

#include <cerrno>
#include <charconv>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor {

namespace fs = std::filesystem;

namespace {

// A process of another user answers "not permitted": it runs.
bool processRuns(long pid) {
    // Signal 0 sends nothing and only tests the process. errno is read only when kill fails, and
    // EPERM means the process exists but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool abandonedBy(long pid) {
    // A name carrying this run's own process number is never treated as abandoned.
    return pid != ::getpid() && !processRuns(pid);
}

std::optional<long> processNumber(std::string_view digits) {
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // from_chars accepts a minus sign, so "-5" is refused by pid <= 0. "12a" is refused by the end
    // test, and an empty suffix is refused explicitly.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

} // namespace

void removeAbandonedTemporaries(const fs::path& folder) {
    std::error_code error;
    // The error_code overloads make an unreadable folder or a failed step end the scan instead of
    // throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<long> owner = temporaryFileOwner(it->path().filename().string());
        std::error_code ignored;
        // is_regular_file follows links, so the separate symlink test keeps a link's target from
        // being removed.
        if (owner && abandonedBy(*owner) && it->is_regular_file(ignored) && !it->is_symlink(ignored))
            fs::remove(it->path(), ignored);
    }
}

void removeAbandonedWorkFolders(const fs::path& parent, std::string_view prefix) {
    std::error_code error;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::optional<long> owner = processNumber(std::string_view(name).substr(prefix.size()));
        struct stat folder {};
        // lstat does not follow links, so a link named like a work folder is never entered. The
        // folder must also belong to the current user.
        if (!owner || !abandonedBy(*owner) || ::lstat(it->path().c_str(), &folder) != 0 ||
            !S_ISDIR(folder.st_mode) || folder.st_uid != ::getuid())
            continue;
        std::error_code ignored;
        for (fs::directory_iterator file(it->path(), ignored), last; !ignored && file != last;
             file.increment(ignored))
            if (!file->is_directory(ignored) || file->is_symlink(ignored))
                ::unlink(file->path().c_str());
        ::rmdir(it->path().c_str());
    }
}

} // namespace velmor
