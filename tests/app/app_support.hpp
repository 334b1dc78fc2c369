#pragma once
// What the app tests put in the user's place: a user interface that records every message and answers from a
// script, file dialogs that answer from a script, and a program directory of its own for each test.

#include "app/shell/file_dialogs.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/paths.hpp"
#include "operations/user_interface.hpp"
#include "support/files.hpp"

#include <QCoreApplication>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace velmor::test {

class RecordingUserInterface : public UserInterface {
  public:
    Button showMessage(const Message& message) override {
        messages.push_back(message);
        if (answers.empty())
            return (message.buttons & unsigned(Button::Ok)) ? Button::Ok : Button::Yes;
        const Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Message& message : messages)
            result.push_back(message.text);
        return result;
    }

    std::vector<Message> messages;
    std::deque<Button> answers;
};

class ScriptedFileDialogs : public FileDialogs {
  public:
    QString chooseFileToOpen(const QString& directory) override {
        openDirectories << directory;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString chooseSaveName(const QString& proposed) override {
        saveProposals << proposed;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }

    QStringList openAnswers, saveAnswers;
    QStringList openDirectories, saveProposals;
};

inline std::filesystem::path testData(const std::string& name) {
    return std::filesystem::path(VELMOR_TEST_DATA) / name;
}

// A program directory with its animation, and a main window on it.
class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture() { std::filesystem::copy_file(VELMOR_ANIMATION, directory / "runningdog.gif"); }

    MainWindow& makeWindow(const CommandLine& commandLine = {}) {
        window = std::make_unique<MainWindow>(ProgramFiles{directory.path()}, commandLine, ui, dialogs);
        return *window;
    }
    std::filesystem::path workingFile() const { return directory / "meas.mra"; }
    QString title() const { return window->windowTitle(); }

    TempDir directory;
    RecordingUserInterface ui;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

inline const QString kTitle = QStringLiteral("VELMOR Version 1.4.3");

} // namespace velmor::test
