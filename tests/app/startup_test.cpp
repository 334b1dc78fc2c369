// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the file it names, the settings and the window's place on the screen.
#include "app_support.hpp"
#include "files/settings.hpp"

#include <QDir>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// The first plain argument is the file, and later ones are ignored. --simulate turns on
// simulation, with a state file after "=", and unknown options and empty arguments are skipped.
TEST(CommandLine, FirstFileAndSimulationOption) {
    struct Case {
        QStringList arguments;
        QString file;
        bool simulate;
        QString state;
    };
    const Case cases[] = {
        {{}, "", false, ""},
        {{"a.mra"}, "a.mra", false, ""},
        {{"a.mra", "b.mra"}, "a.mra", false, ""},
        {{"--simulate", "a.mra"}, "a.mra", true, ""},
        {{"a.mra", "--simulate=probe.state"}, "a.mra", true, "probe.state"},
        {{"--unknown", "--simulate"}, "", true, ""},
        {{"--simulate=", ""}, "", true, ""},
    };
    // Names are taken from the directory the program was started in: the program directory and "Default
    // Directory" change the current directory before the file is opened or the probe state first read.
    const auto started = [](const QString& name) {
        // An empty name stays empty; any other name is made absolute against the current
        // directory.
        return name.isEmpty() ? name : QDir::current().absoluteFilePath(name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.pendingFile, started(c.file));
        EXPECT_EQ(line.simulate, c.simulate);
        EXPECT_EQ(line.simulationState, started(c.state));
    }
    // Names that are already absolute are kept unchanged.
    const CommandLine absolute = parseCommandLine({"/data/a.mra", "--simulate=/data/probe.state"});
    EXPECT_EQ(absolute.pendingFile, "/data/a.mra");
    EXPECT_EQ(absolute.simulationState, "/data/probe.state");
}

using Startup = ProgramFixture;

// The file named on the command line is not opened when the window is built; it opens once the
// window first becomes active, and QTRY_COMPARE waits for that.
TEST_F(Startup, TheFileOfTheCommandLineOpensOnceWhenTheWindowFirstBecomesActive) {
    const fs::path file = directory / "start.mra";
    fs::copy_file(testData("small.mra"), file);
    CommandLine line;
    line.pendingFile = toQString(file);
    MainWindow& w = makeWindow(line);
    EXPECT_EQ(w.sessionState(), SessionState::Empty);

    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(w.sessionState(), SessionState::Loaded);
    EXPECT_EQ(title(), kTitle + " - " + toQString(file));

    // Gone now: a second opening would report it.
    fs::remove(file);
    w.menu().close->trigger();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Lets any handler queued by the activation run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.sessionState(), SessionState::Empty);
    EXPECT_TRUE(ui.messages.empty());
}

// On a 1024x768 screen the default 800x580 window is centred at (112, 94): (1024−800)/2 and
// (768−580)/2. Values that are not numbers fall back to these defaults, and "Langue=Francais"
// selects French.
TEST_F(Startup, SettingsDefaultsAndMalformedValues) {
    struct Case {
        const char* name;
        std::string ini;
        QSize size;
        QPoint position; // on a 1024 x 768 screen
        bool english;
    };
    // A saved place is kept even when it is partly off the screen. A 300x200 size is below the
    // minimum, so the window gets 800x580 and is centred, even though X and Y are given.
    const Case cases[] = {
        {"no settings file", "", {800, 580}, {112, 94}, true},
        {"malformed numbers",
         "[SETTINGS]\r\nWidth=wide\r\nHeigth=9x\r\nX=\r\nY=1.5\r\n[LANGUAGE]\r\nLangue=Francais\r\n",
         {800, 580},
         {112, 94},
         false},
        {"placed, even partly off the screen",
         "[SETTINGS]\r\nWidth=900\r\nHeigth=600\r\nX=-30\r\nY=700\r\n",
         {900, 600},
         {-30, 700},
         true},
        {"centred, never smaller than the minimum",
         "[SETTINGS]\r\nWidth=300\r\nHeigth=200\r\nX=0\r\nY=0\r\n",
         {800, 580},
         {112, 94},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings file is removed at the start of each case, so a case without one starts
        // with no file at all.
        fs::remove(directory / "velmor.ini");
        if (!c.ini.empty())
            writeBytes(directory / "velmor.ini", c.ini);
        MainWindow& w = makeWindow();
        w.placeOnScreen({1024, 768});
        EXPECT_EQ(w.size(), c.size);
        EXPECT_EQ(w.pos(), c.position);
        EXPECT_EQ(w.menu().english->isChecked(), c.english);
        EXPECT_EQ(w.menu().french->isChecked(), !c.english);
        // The main window's default directory must match what SettingsFile reads from the same
        // file.
        EXPECT_EQ(w.defaultDirectory(), toQString(SettingsFile(directory / "velmor.ini").defaultDirectory()));
        EXPECT_EQ(title(), kTitle);
    }
}

TEST_F(Startup, TheWindowGeometryIsKeptAcrossRuns) {
    MainWindow& first = makeWindow();
    first.placeOnScreen({1024, 768});
    first.show();
    first.resize(850, 600);
    first.move(40, 30);
    // close() must succeed and store the size and position that the next window reads back.
    ASSERT_TRUE(first.close());

    MainWindow& second = makeWindow();
    second.placeOnScreen({1024, 768});
    EXPECT_EQ(second.size(), QSize(850, 600));
    EXPECT_EQ(second.pos(), QPoint(40, 30));
    // Under the key as the existing settings files spell it.
    const SettingsFile settings(directory / "velmor.ini");
    // The height is stored under the key "Heigth", the spelling the settings files already use.
    EXPECT_EQ(settings.readInt("SETTINGS", "Heigth", 0), 600);
}

} // namespace
} // namespace velmor::test
