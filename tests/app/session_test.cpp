// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, closing, dropping and saving measurement files from the main window.
#include "app/shell/message_boxes.hpp"
#include "app_support.hpp"
#include "chart_support.hpp"

#include "app/display/display_dialog.hpp"
#include "app/display/measurement_window.hpp"

#include <QCheckBox>
#include <QMessageBox>
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

using Session = ProgramFixture;

// Returns true only if every data action is enabled; an empty action list also gives true.
bool dataItemsEnabled(const MainWindow& window) {
    for (QAction* item : window.menu().dataActions())
        if (!item->isEnabled())
            return false;
    return true;
}

// Opens through the menu with a scripted dialog answer. The chosen file is copied byte for byte
// onto a working file, the title shows the chosen path, and the data items turn on. Close then
// returns everything to the empty start screen.
TEST_F(Session, OpenCopiesOntoTheWorkingFileAndEnablesTheDataItems) {
    MainWindow& w = makeWindow();
    EXPECT_FALSE(dataItemsEnabled(w));
    const fs::path file = directory / "probe 42.mra";
    fs::copy_file(testData("small.mra"), file);
    dialogs.openAnswers << toQString(file);

    w.menu().open->trigger();

    EXPECT_EQ(w.sessionState(), SessionState::Loaded);
    EXPECT_EQ(title(), kTitle + " - " + toQString(file));
    EXPECT_EQ(readBytes(workingFile()), readBytes(file));
    // The working file lies two levels below .working, inside one folder per running program.
    EXPECT_EQ(workingFile().parent_path().parent_path(), directory / ".working");
    EXPECT_TRUE(dataItemsEnabled(w));
    EXPECT_FALSE(w.startScreenShown());
    EXPECT_GT(w.session().data().series.length(), 0u);
    EXPECT_TRUE(ui.messages.empty());

    w.menu().close->trigger();
    EXPECT_EQ(w.sessionState(), SessionState::Empty);
    EXPECT_EQ(title(), kTitle);
    EXPECT_FALSE(dataItemsEnabled(w));
    EXPECT_TRUE(w.startScreenShown());
    EXPECT_EQ(w.session().data().series.length(), 0u);
}

// Opening the working file itself, whatever the spelling of its path, loads it and leaves it whole.
TEST_F(Session, OpeningTheWorkingFileItselfKeepsIt) {
    MainWindow& w = makeWindow();
    // openFile loads directly, without a dialog, and sets up the working file the loop reopens.
    w.openFile(toQString(testData("small.mra")));
    const std::string content = readBytes(workingFile());
    const fs::path link = directory / "link.mra";
    fs::create_symlink(workingFile(), link);
    // Three spellings of one file: the plain path, a path with a "." segment, and a symbolic link.
    // Each must load with the working file's bytes unchanged, while the title shows the spelling
    // given.
    for (const fs::path& spelling : {workingFile(), workingFile().parent_path() / "." / "meas.mra", link}) {
        SCOPED_TRACE(spelling.string());
        w.openFile(toQString(spelling));
        EXPECT_EQ(w.sessionState(), SessionState::Loaded);
        EXPECT_EQ(readBytes(workingFile()), content);
        EXPECT_EQ(title(), kTitle + " - " + toQString(spelling));
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A file "Open" refuses leaves the file shown open and drawn, and says which file and why.
TEST_F(Session, RefusedFilesKeepTheFileShown) {
    struct Case {
        const char* name;
        std::string content; // none: the file does not exist
        bool exists;
        std::string message; // the message shown, after "Invalid file" and an empty line
    };
    std::string broken = readBytes(testData("small.mra"));
    broken.replace(broken.find("\t175\t"), 5, "\t1x5\t");
    std::string cut = readBytes(testData("small.mra"));
    cut.resize(cut.rfind("\r\n1\t") + 12);
    const std::string bad = (directory / "bad.mra").string();
    const Case cases[] = {
        {"not a measurement file", "hello\r\n", true,
         bad + ": no \"HEADER\" line: this is not a measurement file"},
        {"a byte that is not a number", broken, true, bad + ", line 104: \"1x5\""},
        {"a record cut short", cut, true, bad + ", line 116: \"1\u21920\u2192"},
        {"a file that does not exist", "", false,
         "Cannot open " + (directory / "missing.mra").string() + ": " + std::strerror(ENOENT)},
    };
    MainWindow& w = makeWindow();
    // A valid file is loaded and window 1 is ticked and accepted first, so there is a drawn curve
    // and a title that each refused file must leave as they were.
    w.resize(800, 580);
    w.show();
    w.openFile(toQString(testData("small.mra")));
    w.displayDialog().windowCheck(1)->setChecked(true);
    w.displayDialog().accept();
    const std::string working = readBytes(workingFile());
    const PlotPoints drawn = w.chartArea().chart(1).series();
    ASSERT_FALSE(drawn.empty());
    const QString shown = title();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = directory / (c.exists ? "bad.mra" : "missing.mra");
        if (c.exists)
            writeBytes(file, c.content);
        ui.messages.clear();
        dialogs.openAnswers << toQString(file);
        w.menu().open->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
        EXPECT_THAT(ui.messages[0].text, ::testing::StartsWith("Invalid file\n\n" + c.message));
        EXPECT_THAT(ui.messages[0].text, ::testing::Not(::testing::HasSubstr("\\t")));
        EXPECT_EQ(w.sessionState(), SessionState::Loaded);
        EXPECT_EQ(title(), shown);
        EXPECT_EQ(readBytes(workingFile()), working);
        EXPECT_EQ(w.chartArea().chart(1).series().y, drawn.y);
        EXPECT_TRUE(w.chartArea().measurementWindow(1).isVisible());
        EXPECT_FALSE(w.calculationWindow().dialog().isVisible());
        // The working folder must hold exactly two entries after each refusal.
        EXPECT_EQ(std::distance(fs::directory_iterator(workingFile().parent_path()), {}), 2)
            << "the working file and the lock, no copy left behind";
    }
}

// Two programs on one data folder: each opens, saves and exports its own data; a folder left by a program
// that crashed is removed by the next start, never taken for anyone's data.
TEST_F(Session, TwoProgramsOnOneDataFolderKeepTheirOwnData) {
    // Fakes a folder left behind by a program that crashed, with a lock and unsaved data; creating
    // the first window must remove it.
    const fs::path gone = directory / ".working" / "crashed";
    fs::create_directories(gone);
    writeBytes(gone / "lock", "");
    writeBytes(gone / "meas.mra", "a reading the crashed program never saved");

    MainWindow& first = makeWindow();
    EXPECT_FALSE(fs::exists(gone));
    RecordingUserInterface otherUi;
    ScriptedFileDialogs otherDialogs;
    // A second window is built directly on the same data folder, with its own message and dialog
    // recorders and the same clock and probe factory. Building it must not remove the first
    // window's folder.
    MainWindow second(ProgramFiles{directory.path()}, {}, otherUi, otherDialogs,
                      ProbeAccess{clock, [this](Clock& c) {
                                      return std::make_unique<SimulatedProbe>(c, probeState, probeOptions);
                                  }});
    EXPECT_TRUE(fs::exists(first.session().workingFile().parent_path())) << "a running program's folder stays";

    const fs::path small = testData("small.mra");
    std::string other = readBytes(small);
    // Changes the probe number so the second file's content differs from the first.
    other.replace(other.find("R 0042"), 6, "R 0043");
    writeBytes(directory / "other.mra", other);
    first.openFile(toQString(small));
    second.openFile(toQString(directory / "other.mra"));
    EXPECT_NE(first.session().workingFile(), second.session().workingFile());

    dialogs.saveAnswers << toQString(directory / "first.mra");
    first.menu().saveAs->trigger();
    otherDialogs.saveAnswers << toQString(directory / "second.mra");
    second.menu().saveAs->trigger();
    // Each window's Save As writes exactly the file that window loaded.
    EXPECT_EQ(readBytes(directory / "first.mra"), readBytes(small));
    EXPECT_EQ(readBytes(directory / "second.mra"), other);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(otherUi.messages.empty());
}

// Records left out are told once per load, without a modal box holding up the display.
TEST_F(Session, RecordsLeftOutAreToldOnceAfterTheLoad) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(testData("small.mra"))); // its third record is dated 31 February
    EXPECT_EQ(ui.notices, std::vector<std::string>{"1 record could not be dated and was left out"});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w.sessionState(), SessionState::Loaded);

    // notice() must return while its box is still open, and the box must not be modal.
    MessageBoxes boxes(&w);
    boxes.notice("told");
    QMessageBox* box = w.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr) << "notice() returned with its box still open";
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    box->close();
}

// dropFiles looks only at the first name, and only a lowercase ".mra" opens. So {text, mra} opens
// nothing, {mra, text} opens a.mra, and an empty list changes nothing.
TEST_F(Session, DropsOpenOnlyTheFirstFileAndOnlyWithTheExactExtension) {
    struct Case {
        QStringList names;
        bool opens;
    };
    const QString mra = toQString(directory / "a.mra");
    const QString capitals = toQString(directory / "b.MRA");
    const QString text = toQString(directory / "c.txt");
    for (const QString& name : {mra, capitals, text})
        fs::copy_file(testData("small.mra"), toPath(name));
    const Case cases[] = {
        {{mra}, true},        {{capitals}, false}, {{text}, false},
        {{text, mra}, false}, {{mra, text}, true}, {{}, false},
    };
    MainWindow& w = makeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(' ')).toStdString());
        // small.mra is reloaded before each drop, so the title shows whether the drop opened
        // a.mra.
        w.openFile(toQString(testData("small.mra")));
        w.dropFiles(c.names);
        EXPECT_EQ(title(),
                  c.opens ? kTitle + " - " + mra : kTitle + " - " + toQString(testData("small.mra")));
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Session, SaveAsProposesTheProbeNumberAndMarksTheDataSaved) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(testData("small.mra")));
    const fs::path target = directory / "kept.mra";
    dialogs.saveAnswers << toQString(target);

    w.menu().saveAs->trigger();

    ASSERT_EQ(dialogs.saveProposals.size(), 1);
    // The proposal is the default directory plus "results_", the probe number from the file and
    // ".mra".
    EXPECT_EQ(dialogs.saveProposals[0], w.defaultDirectory() + "/results_R 0042.mra");
    EXPECT_EQ(readBytes(target), readBytes(testData("small.mra")));
    EXPECT_EQ(w.sessionState(), SessionState::Saved);
    EXPECT_EQ(title(), kTitle + " - " + toQString(target));

    // The next proposal is in the directory chosen last; a cancelled dialog changes nothing.
    w.menu().saveAs->trigger();
    // No answer is queued this time, and the test expects the proposal in the folder of the last
    // save and an unchanged title.
    EXPECT_EQ(dialogs.saveProposals[1], toQString(directory / "results_R 0042.mra"));
    EXPECT_EQ(title(), kTitle + " - " + toQString(target));
}

// The file dialogs open in the folder last used for their kind of file, also in the next run.
TEST_F(Session, FileDialogsRememberTheirFolderAcrossRuns) {
    // The first run saves into measurements and exports into exports. window.reset() then destroys
    // that window, and a new window must start its Open, Save As and Export dialogs in those
    // folders, with ".xls" for the export.
    const fs::path measurements = directory / "measurements";
    const fs::path exports = directory / "exports";
    fs::create_directories(measurements);
    fs::create_directories(exports);
    {
        MainWindow& w = makeWindow();
        w.openFile(toQString(testData("small.mra")));
        dialogs.saveAnswers << toQString(measurements / "kept.mra");
        w.menu().saveAs->trigger();
        dialogs.exportAnswers << toQString(exports / "table.xls");
        w.menu().exportData->trigger();
        window.reset();
    }
    MainWindow& next = makeWindow();
    next.menu().open->trigger();
    ASSERT_EQ(dialogs.openDirectories.size(), 1);
    EXPECT_EQ(dialogs.openDirectories[0], toQString(measurements));
    next.openFile(toQString(testData("small.mra")));
    next.menu().saveAs->trigger();
    next.menu().exportData->trigger();
    EXPECT_EQ(dialogs.saveProposals.last(), toQString(measurements / "results_R 0042.mra"));
    EXPECT_EQ(dialogs.exportProposals.last(), toQString(exports / "results_R 0042.xls"));
    EXPECT_TRUE(ui.messages.empty());
}

// A target in a folder that does not exist gives one Error, and the state stays Loaded instead of
// becoming Saved.
TEST_F(Session, SaveAsThatCannotWriteSaysSoAndKeepsTheState) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(testData("small.mra")));
    dialogs.saveAnswers << toQString(directory / "no such directory" / "kept.mra");
    w.menu().saveAs->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(w.sessionState(), SessionState::Loaded);
}

} // namespace
} // namespace velmor::test
