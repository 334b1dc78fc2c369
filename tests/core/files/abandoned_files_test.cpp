// SPDX-License-Identifier: GPL-3.0-or-later
// What killed runs leave (temporaries beside a destination, the tool's working folders) is removed by the next
// run only when the process that made it is gone.
#include "files/abandoned_files.hpp"
#include "files/output_file.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>
#include <set>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
std::string endedProcess() {
    // The child exits at once and waitpid reaps it, so the returned number names a process that
    // has ended.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
}

TEST(AbandonedFiles, OnlyThoseOfEndedProcessesAreRemoved) {
    test::TempDir dir;
    const std::string ended = endedProcess();
    const std::string running = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    // Only the first name has every part: a leading dot, a destination name, velmor, an ended
    // process number and a suffix. The others belong to this process or its parent, lack the
    // leading dot, or have an owner that is not a number.
    for (const std::string& name : std::vector<std::string>{".a.mra.velmor-" + ended + "-1f.writing", ".a.mra.velmor-" + running +
                                   "-2e.writing", ".b.velmor-" + parent + "-3.writing", "a.mra.writing",
                                   ".a.velmor-x-1.writing", "a.velmor-" + ended + "-1.writing"})
        test::writeBytes(dir / name, "x");
    fs::create_directory(dir / ("velmor-cli-" + ended));
    test::writeBytes(dir / ("velmor-cli-" + ended) / "meas.tmp", "x");
    fs::create_directory(dir / ("velmor-cli-" + running));
    fs::create_directory(dir / ("velmor-cli-" + ended + "x"));
    // A link named for an ended process is left alone, as are the running process's folder and a
    // folder with text after the number.
    fs::create_symlink(dir / ("velmor-cli-" + running), dir / ("velmor-cli-" + endedProcess()));

    removeAbandonedTemporaries(dir.path());
    removeAbandonedWorkFolders(dir.path(), "velmor-cli-");

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        left.insert(entry.path().filename().string());
    EXPECT_FALSE(left.contains(".a.mra.velmor-" + ended + "-1f.writing"));
    EXPECT_FALSE(left.contains("velmor-cli-" + ended));
    // Five of the six files, two of the three folders and the link remain, eight entries in all.
    EXPECT_EQ(left.size(), 8u) << "the running processes' files, the user's files and the link stay";
}

TEST(AbandonedFiles, TemporaryNamesAreRecognisedExactly) {
    // The owner is the number after "velmor-". No owner is found when that number has nothing
    // after it, carries a sign or a letter, or is 0, or when no name stands before ".velmor".
    EXPECT_EQ(temporaryFileOwner(".out.xls.velmor-123-ab12.writing"), 123);
    for (const char* name : {"out.xls.writing", ".out.velmor-123.writing", ".out.velmor--5-1.writing",
                             ".out.velmor-12a-1.writing", ".out.velmor-0-1.writing", ".velmor-1-1.writing"})
        EXPECT_FALSE(temporaryFileOwner(name)) << name;
}

} // namespace
} // namespace velmor
