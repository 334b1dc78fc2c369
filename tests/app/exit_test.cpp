// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the program: the unsaved-data question in each state, and "Exit".
#include "app_support.hpp"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

using Exit = ProgramFixture;

const char* const kSaveQuestion = "Current data have not been saved ! Save before exit ?";

TEST_F(Exit, TheQuestionIsAskedOnlyForDataNotCopiedOut) {
    // Each case describes one close: the state reached, the queued answers, and whether a question
    // was asked, the window closed and exit.mra was written.
    struct Case {
        const char* name;
        SessionState state;
        Button answer;      // to the save question, when asked
        QString saveAnswer; // "" cancels the save dialog
        bool asked;
        bool closes;
        bool saved;
    };
    const Case cases[] = {
        {"empty", SessionState::Empty, Button::None, "", false, true, false},
        {"saved", SessionState::Saved, Button::None, "", false, true, false},
        {"loaded, no", SessionState::Loaded, Button::No, "", true, true, false},
        {"loaded, cancel", SessionState::Loaded, Button::Cancel, "", true, false, false},
        {"loaded, yes and a name", SessionState::Loaded, Button::Yes, "exit.mra", true, true, true},
        // Cancel in the save dialog goes back to the program: the answer was to keep the data.
        {"loaded, yes then cancelled dialog", SessionState::Loaded, Button::Yes, "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // exit.mra is removed first, so a file left by an earlier case cannot pass for a save.
        fs::remove(directory / "exit.mra");
        MainWindow& w = makeWindow();
        if (c.state != SessionState::Empty)
            w.openFile(toQString(testData("small.mra")));
        // The saved state is reached through Save As into a separate file, which clears the need
        // to ask.
        if (c.state == SessionState::Saved) {
            dialogs.saveAnswers << toQString(directory / "saved.mra");
            w.menu().saveAs->trigger();
        }
        // Messages and proposals from the load and save are cleared, so only those from the close
        // are counted.
        ui.messages.clear();
        dialogs.saveProposals.clear();
        w.show();
        // The queued answer is used by the save question. No answer is queued where no question
        // should come.
        if (c.answer != Button::None)
            ui.answers.push_back(c.answer);
        if (!c.saveAnswer.isEmpty())
            dialogs.saveAnswers << toQString(directory / c.saveAnswer.toStdString());

        // close returns false when the question or the save dialog keeps the program open.
        const bool closed = w.close();

        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(w.isVisible(), !c.closes);
        if (c.asked) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, kSaveQuestion);
            EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
            // The answer mask allows Yes, No and Cancel. The unsigned cast lets the third flag
            // join the combined value.
            EXPECT_EQ(ui.messages[0].buttons, Button::Yes | Button::No | unsigned(Button::Cancel));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        // The save dialog is proposed exactly once whenever the answer is Yes, even when that
        // dialog is then cancelled.
        EXPECT_EQ(dialogs.saveProposals.size(), c.answer == Button::Yes ? 1 : 0);
        EXPECT_EQ(fs::exists(directory / "exit.mra"), c.saved);
        if (c.saved) {
            // The file saved at exit is byte for byte the file loaded.
            EXPECT_EQ(readBytes(directory / "exit.mra"), readBytes(testData("small.mra")));
        }
        // The working files live as long as the run, not longer.
        const fs::path working = w.session().workingFile();
        EXPECT_EQ(fs::exists(working), c.state != SessionState::Empty);
        window.reset();
        // Destroying the window removes the folder of working files, not only the file.
        EXPECT_FALSE(fs::exists(working.parent_path()));
    }
}

TEST_F(Exit, ASaveThatFailsKeepsTheProgramOpen) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(testData("small.mra")));
    w.show();
    ui.answers.push_back(Button::Yes);
    // The save fails because the folder does not exist. The error follows the question as a second
    // message, and the window stays open.
    dialogs.saveAnswers << toQString(directory / "no such directory" / "exit.mra");
    EXPECT_FALSE(w.close());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].kind, MessageKind::Error);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Exit, ExitAsksFirst) {
    MainWindow& w = makeWindow();
    w.show();
    // With nothing loaded, Exit asks only its own confirmation. Cancel keeps the window, and Ok
    // then closes it.
    ui.answers.push_back(Button::Cancel);
    w.menu().exit->trigger();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Exit Velmor ?");
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(ui.messages[0].buttons, Button::Ok | Button::Cancel);

    ui.answers.push_back(Button::Ok);
    w.menu().exit->trigger();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace velmor::test
