// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the program again, as a change of language does: the same program file, the same arguments and the
// same starting directory (so the new run finds the same program directory and the same files).

#include <QString>
#include <QStringList>
#include <functional>

namespace velmor {

struct ProgramStart {
    QString program;
    QStringList arguments; // without the program's name
    QString directory;     // the directory the program was started in
};

// This run as it was started, from the directory it was started in.
ProgramStart thisRun(const QString& startDirectory);

// How the main window restarts the program: start the new process (a failure is not reported: the run ends
// anyway), then end this run at once.
struct Restart {
    ProgramStart program;
    std::function<void(const ProgramStart&)> launch;
    std::function<void()> endRun;
};

// Starts the program as a process of its own and ends this run through the event loop.
Restart restartOf(const ProgramStart& program);

} // namespace velmor
