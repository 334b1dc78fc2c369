// Opening, closing, dropping and saving measurement files from the main window.
#include "app/shell/message_boxes.hpp"
#include "app_support.hpp"

#include <QMessageBox>
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

using Session = ProgramFixture;

bool dataItemsEnabled(const MainWindow& window) {
    for (QAction* item : window.menu().dataActions())
        if (!item->isEnabled())
            return false;
    return true;
}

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

// Opening the working file itself keeps its content as "meas.bak" and shows that name, whatever the
// spelling of its path.
TEST_F(Session, OpeningTheWorkingFileKeepsItAsBak) {
    MainWindow& w = makeWindow();
    const std::string content = readBytes(testData("small.mra"));
    const fs::path link = directory / "link.mra";
    fs::create_symlink(workingFile(), link);
    for (const fs::path& spelling : {workingFile(), directory.path() / "." / "meas.mra", link}) {
        SCOPED_TRACE(spelling.string());
        writeBytes(workingFile(), content);
        w.openFile(toQString(spelling));
        EXPECT_EQ(w.sessionState(), SessionState::Loaded);
        EXPECT_EQ(readBytes(directory / "meas.bak"), content);
        EXPECT_EQ(readBytes(workingFile()), content);
        EXPECT_EQ(title(), kTitle + " - " + toQString(directory / "meas.bak"));
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Session, RejectedFilesLeaveTheProgramEmptyAndUsable) {
    struct Case {
        const char* name;
        std::string content; // none: the file does not exist
        bool exists;
        const char* message; // the message shown, in part
    };
    std::string broken = readBytes(testData("small.mra"));
    broken.replace(broken.find("\t175\t"), 5, "\t1x5\t");
    const Case cases[] = {
        {"not a measurement file", "hello\r\n", true, "Invalid file"},
        {"a byte that is not a number", broken, true, "bad.mra, line 104: \"1x5\""},
        {"a file that does not exist", "", false, "missing.mra"},
    };
    MainWindow& w = makeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(workingFile(), "previous working file");
        const fs::path file = directory / (c.exists ? "bad.mra" : "missing.mra");
        if (c.exists)
            writeBytes(file, c.content);
        ui.messages.clear();
        dialogs.openAnswers << toQString(file);
        w.menu().open->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_THAT(ui.messages[0].text, ::testing::HasSubstr(c.message));
        EXPECT_EQ(w.sessionState(), SessionState::Empty);
        EXPECT_EQ(title(), kTitle);
        EXPECT_TRUE(w.startScreenShown());
        EXPECT_FALSE(w.calculationWindow().dialog().isVisible());
        if (!c.exists) {
            EXPECT_EQ(readBytes(workingFile()), "previous working file");
            EXPECT_THAT(ui.messages[0].text, ::testing::HasSubstr(std::strerror(ENOENT))) << "the copy's own reason";
        }
    }
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
}

// Records left out are told once per load, without a modal box holding up the display.
TEST_F(Session, RecordsLeftOutAreToldOnceAfterTheLoad) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(testData("small.mra"))); // its third record is dated 31 February
    EXPECT_EQ(ui.notices, std::vector<std::string>{"1 record could not be dated and was left out"});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w.sessionState(), SessionState::Loaded);

    MessageBoxes boxes(&w);
    boxes.notice("told");
    QMessageBox* box = w.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr) << "notice() returned with its box still open";
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    box->close();
}

TEST_F(Session, InvalidFileIsAWarning) {
    MainWindow& w = makeWindow();
    writeBytes(directory / "bad.mra", "HEADER\r\n");
    w.openFile(toQString(directory / "bad.mra"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text, "Invalid file");
    EXPECT_EQ(ui.messages[0].buttons, unsigned(Button::Ok));
}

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
    EXPECT_EQ(dialogs.saveProposals[0], w.defaultDirectory() + "/results_R 0042.mra");
    EXPECT_EQ(readBytes(target), readBytes(testData("small.mra")));
    EXPECT_EQ(w.sessionState(), SessionState::Saved);
    EXPECT_EQ(title(), kTitle + " - " + toQString(target));

    // The next proposal is in the directory chosen last; a cancelled dialog changes nothing.
    w.menu().saveAs->trigger();
    EXPECT_EQ(dialogs.saveProposals[1], toQString(directory / "results_R 0042.mra"));
    EXPECT_EQ(title(), kTitle + " - " + toQString(target));
}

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
