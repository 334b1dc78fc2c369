// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "files/parameter_file.hpp"
#include "files/profile_file.hpp"
#include "files/settings.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// The text mixes CRLF lines, a comment line, blanks around names and values, a quoted value and a
// second section whose name differs only in case. Lookups ignore case, trim blanks and drop the
// quotes, and Width comes from the first [Settings] section (1024), not the later [settings] one
// (7).
TEST(ProfileFile, ReadsTheWayTheExistingFilesExpect) {
    const ProfileFile profile =
        ProfileFile::parse("; comment\r\n[Settings]\r\n  Width = 1024 \r\nname=\"quoted value\"\r\n"
                           "[Other]\r\nWidth=5\r\n[settings]\r\nWidth=7\r\n");
    EXPECT_EQ(profile.value("SETTINGS", "width"), "1024") << "names without regard to case, value trimmed";
    EXPECT_EQ(profile.value("Settings", "NAME"), "quoted value");
    EXPECT_EQ(profile.value("Other", "Width"), "5");
    // A missing key or missing section gives an empty result rather than throwing, and the
    // three-argument form returns the default it is given instead.
    EXPECT_FALSE(profile.value("Settings", "Height"));
    EXPECT_FALSE(profile.value("Missing", "Width"));
    EXPECT_EQ(profile.value("Settings", "Height", "580"), "580");
}

TEST(ProfileFile, WritesOneKeyAndKeepsEverythingElse) {
    ProfileFile profile = ProfileFile::parse("; kept\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    // Y replaces y=2 where it stands and takes the spelling of this call; w is added after the
    // last key of [A] but before the blank line that separates [B].
    profile.setValue("a", "Y", "20");
    profile.setValue("A", "w", "new");
    // A new section goes at the end after a blank line, and this non-ASCII value comes out as the
    // single byte \xE9.
    profile.setValue("C", "k", "\u00E9");
    EXPECT_TRUE(test::sameText(
        "; kept\r\n[A]\r\nx=1\r\nY=20\r\nw=new\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nk=\xE9\r\n", profile.bytes()));
}

TEST(ProfileFile, SavingReplacesTheFileWholeOrNotAtAll) {
    test::TempDir dir;
    // The first write creates the file, naming the section as given, with CRLF line ends.
    writeProfileString(dir / "velmor.ini", "SETTINGS", "Width", "900");
    writeProfileString(dir / "velmor.ini", "SETTINGS", "Heigth", "700");
    EXPECT_EQ(test::readBytes(dir / "velmor.ini"), "[SETTINGS]\r\nWidth=900\r\nHeigth=700\r\n");
    // No file with the .writing suffix is left beside the target after a save.
    EXPECT_FALSE(std::filesystem::exists(dir / "velmor.ini.writing"));
    // A target that cannot be replaced (here a directory) is reported and left as it was.
    std::filesystem::create_directory(dir / "blocked.ini");
    // A directory in the target's place makes the write throw FileError without touching the
    // directory.
    EXPECT_THROW(writeProfileString(dir / "blocked.ini", "A", "b", "c"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir / "blocked.ini.writing"));
}

TEST(ParameterFile, SavedSetLoadsBackIdenticalAndMissingKeysReadZero) {
    test::TempDir dir;
    HeaderValues header;
    for (int e = 0; e < kWorkingElements; ++e)
        header[e] = "value " + std::to_string(e);
    header.masterField(master::kComment) = "line one\tline two \u00B0";
    // A section saveParameterFile does not own, written beforehand, is still there after the save.
    writeProfileString(dir / "set.par", "Mine", "keep", "me");
    saveParameterFile(dir / "set.par", header);

    HeaderValues loaded;
    loadParameterFile(dir / "set.par", loaded);
    for (int e = 0; e < kWorkingElements; ++e)
        ASSERT_EQ(loaded[e], header[e]) << e;
    EXPECT_EQ(readProfileString(dir / "set.par", "Mine", "keep", ""), "me");
    // Element 511 is stored in Sensor15 under key 32, since 15 * 32 + 31 = 511 and keys are
    // counted from 1.
    EXPECT_EQ(readProfileString(dir / "set.par", "Sensor15", "32", ""), "value 511");

    test::writeBytes(dir / "master.par", "[Master]\r\n4=20\r\n");
    // Loading into a header that already holds values resets it: keys absent from this file read
    // "0" again.
    loadParameterFile(dir / "master.par", loaded);
    EXPECT_EQ(loaded.masterField(master::kSensorNumber), "20");
    EXPECT_EQ(loaded.masterField(0), "0");
    EXPECT_EQ(loaded.field(1, 0), "0");
    // A file that does not exist loads without throwing and leaves every element "0".
    loadParameterFile(dir / "none.par", loaded);
    EXPECT_EQ(loaded[511], "0");
}

TEST(Settings, DefaultsForMissingOrMalformedValues) {
    test::TempDir dir;
    const SettingsFile settings(dir / kSettingsFileName);
    const WindowGeometry defaults = settings.windowGeometry();
    EXPECT_EQ(defaults.width, 800);
    EXPECT_EQ(defaults.height, 580);
    EXPECT_EQ(defaults.x, 0);
    EXPECT_EQ(settings.language(), "English");

    // "1024px" is refused whole and Width falls back to 800, while "-20" is taken and the empty Y
    // reads 0.
    test::writeBytes(settings.path(), "[SETTINGS]\r\nWidth=1024px\r\nHeigth=700\r\nX=-20\r\nY=\r\n");
    const WindowGeometry read = settings.windowGeometry();
    EXPECT_EQ(read.width, 800);
    EXPECT_EQ(read.height, 700);
    EXPECT_EQ(read.x, -20);
    EXPECT_EQ(read.y, 0);

    // Writes made through the const object are seen by later reads, and Y can also be read through
    // the generic readInt.
    settings.writeWindowGeometry({1000, 650, 10, 20});
    settings.writeLanguage("Francais");
    EXPECT_EQ(settings.windowGeometry().width, 1000);
    EXPECT_EQ(settings.language(), "Francais");
    EXPECT_EQ(settings.readInt("SETTINGS", "Y", 0), 20);
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

TEST(ProgramDirectory, ConfiguredDirectoryBecomesCurrentElseTheCurrentOneIsUsed) {
    test::TempDir dir;
    const auto before = std::filesystem::current_path();
    // A directory that does not exist, or an empty setting, leaves the current directory as it is
    // and returns it.
    EXPECT_EQ(resolveProgramDirectory(dir / "missing"), before);
    EXPECT_EQ(resolveProgramDirectory(""), before);
    EXPECT_EQ(resolveProgramDirectory(dir.path()), dir.path());
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
    // A relative setting names the directory seen from where the program started, not from inside it.
    std::filesystem::create_directory(dir / "program");
    EXPECT_EQ(resolveProgramDirectory("program"), dir / "program");
    EXPECT_EQ(std::filesystem::current_path(), dir / "program");
    // The current directory is restored before the temporary directory is removed, so later tests
    // do not run from inside it.
    std::filesystem::current_path(before);
}

} // namespace
} // namespace velmor
