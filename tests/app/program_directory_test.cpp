// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files: the system-wide setting, a run from the build tree, an installed
// program.
#include "app/base/command_line.hpp"
#include "app/base/program_directory.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Restores the current directory, which the system-wide setting changes.
struct CurrentDirectory {
    // Records the directory at construction and makes it current again on destruction, even when
    // an assertion ends the pass early.
    fs::path saved = fs::current_path();
    ~CurrentDirectory() { fs::current_path(saved); }
};

TEST(ProgramDirectory, SettingThenBuildTreeThenTheUsersOwnFolder) {
    TempDir root;
    fs::create_directories(root / "configured");
    fs::create_directories(root / "started");
    writeBytes(root / "plain-file", "not a folder");
    // This folder is what the choice falls back to. It is made only when the choice lands on it.
    const fs::path user = root / "home/.local/share/velmor";

    struct Case {
        const char* name;
        fs::path configured;
        ProgramRun run;
        fs::path expected; // also the current directory afterwards
        fs::path current;
    };
    // A setting that names an existing folder wins and becomes the current directory. Without one,
    // a build-tree run uses the start directory. An installed run, or a setting naming a missing
    // folder or a file, falls back to the user's folder and leaves the current directory alone.
    const Case cases[] = {
        {"setting, installed", root / "configured", ProgramRun::Installed, root / "configured",
         root / "configured"},
        {"setting, build tree", root / "configured", ProgramRun::FromBuildTree, root / "configured",
         root / "configured"},
        {"no setting, build tree", "", ProgramRun::FromBuildTree, root / "started", root / "started"},
        {"no setting, installed", "", ProgramRun::Installed, user, root / "started"},
        {"setting names a missing folder", root / "missing", ProgramRun::Installed, user, root / "started"},
        {"setting names a file", root / "plain-file", ProgramRun::Installed, user, root / "started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentDirectory restore;
        fs::current_path(root / "started");
        // The home tree is removed on every pass, so the folder check below sees only this case.
        fs::remove_all(root / "home");
        EXPECT_EQ(chooseProgramDirectory(c.configured, c.run, user), c.expected);
        EXPECT_EQ(fs::current_path(), c.current);
        EXPECT_EQ(fs::is_directory(user), c.expected == user) << "the user's folder is made only when used";
    }
}

TEST(ProgramDirectory, AFileOfTheProgramDirectoryComesBeforeTheProgramsOwn) {
    TempDir directory;
    // Without a copy in the program directory, the file is taken from the program's own data
    // folder. Once a copy exists there, that copy is preferred.
    EXPECT_EQ(findDataFile(directory.path(), "runningdog.gif"), programDataFolder() / "runningdog.gif");
    writeBytes(directory / "runningdog.gif", "GIF89a");
    EXPECT_EQ(findDataFile(directory.path(), "runningdog.gif"), directory / "runningdog.gif");
}

TEST(CommandLine, HelpAndVersionAnswerWhateverElseIsGiven) {
    // The help and version flags are found anywhere in the list, whatever else comes with them.
    // The other flags, such as --simulate, are still read.
    const CommandLine help = parseCommandLine({"a.mra", "-h"});
    EXPECT_TRUE(help.help);
    EXPECT_FALSE(help.version);
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    const CommandLine version = parseCommandLine({"--simulate", "--version", "a.mra"});
    EXPECT_TRUE(version.version);
    EXPECT_TRUE(version.simulate);
    EXPECT_FALSE(parseCommandLine({"a.mra", "--simulate"}).help);
    // The usage text starts with its Usage line and ends with a line break.
    EXPECT_TRUE(usageText().startsWith("Usage: velmor "));
    EXPECT_TRUE(usageText().endsWith('\n'));
}

} // namespace
} // namespace velmor::test
