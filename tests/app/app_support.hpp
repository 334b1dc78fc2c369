// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the app tests put in the user's place: a user interface that records every message and answers from a
// script, file dialogs that answer from a script, and a program directory of its own for each test.

#include "app/shell/file_dialogs.hpp"
#include "app/shell/main_window.hpp"
#include "app/base/paths.hpp"
#include "core/link/link_fakes.hpp"
#include "interaction/user_interface.hpp"
#include "link/simulated_probe.hpp"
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

    void notice(const std::string& text) override { notices.push_back(text); }

    std::vector<Message> messages;
    std::vector<std::string> notices; // shown without waiting for the user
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

    QString chooseScreenshotName(const QString& proposed) override {
        screenshotProposals << proposed;
        return screenshotAnswers.isEmpty() ? QString() : screenshotAnswers.takeFirst();
    }
    QString chooseExportName(const QString& proposed) override {
        exportProposals << proposed;
        return exportAnswers.isEmpty() ? QString() : exportAnswers.takeFirst();
    }

    QStringList openAnswers, saveAnswers, screenshotAnswers, exportAnswers;
    QStringList openDirectories, saveProposals, screenshotProposals, exportProposals;
};

inline std::filesystem::path testData(const std::string& name) {
    return std::filesystem::path(VELMOR_TEST_DATA) / name;
}

// A program directory with its animation, and a main window on it whose probe is a simulated one, on a clock
// that moves only when the link waits.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture() { std::filesystem::copy_file(VELMOR_ANIMATION, directory / "runningdog.gif"); }

    MainWindow& makeWindow(const CommandLine& commandLine = {}) {
        auto makeProbe = [this](Clock& clock) {
            auto made = std::make_unique<SimulatedProbe>(clock, probeState, probeOptions);
            probe = made.get();
            return made;
        };
        window = std::make_unique<MainWindow>(ProgramFiles{directory.path()}, commandLine, ui, dialogs,
                                              ProbeAccess{clock, makeProbe});
        return *window;
    }
    std::filesystem::path workingFile() const { return window->session().workingFile(); }
    QString title() const { return window->windowTitle(); }

    // A probe holding exactly `records` records and no longer acquiring.
    SimulatedProbeState stoppedWith(int records, int sensors = 1) {
        SimulatedProbeState state = SimulatedProbeState::demo(clock.localNow(), sensors, 15, 1);
        state.acquiring = false;
        state.storedRecords = records;
        state.origin = clock.localNow() - records * 15 / 1440.0;
        return state;
    }

    TempDir directory;
    FakeClock clock;
    SimulatedProbeState probeState = SimulatedProbeState::demo(clock.localNow());
    SimulatedProbe::Options probeOptions;
    SimulatedProbe* probe = nullptr; // once the window made it
    RecordingUserInterface ui;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

inline const QString kTitle = QStringLiteral("VELMOR Version 1.4.3");

} // namespace velmor::test
