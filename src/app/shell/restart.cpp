// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/restart.hpp"

#include <QCoreApplication>
#include <QProcess>

namespace velmor {

ProgramStart thisRun(const QString& startDirectory) {
    // mid(1) drops the program's own name, as ProgramStart.arguments expects.
    return {QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1), startDirectory};
}

Restart restartOf(const ProgramStart& program) {
    return {program,
            [](const ProgramStart& start) {
                // startDetached's result is ignored; the run ends through endRun either way.
                QProcess::startDetached(start.program, start.arguments, start.directory);
            },
            [] { QCoreApplication::exit(0); }};
}

} // namespace velmor
