// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program was started with: an optional measurement file to open, and which probe to talk to.

#include <QSize>
#include <QString>
#include <QStringList>

namespace velmor {

struct CommandLine {
    QString pendingFile;     // the first argument that is not an option; empty when there is none
    bool simulate = false;   // --simulate[=STATE_FILE]: the simulated probe instead of USB
    QString simulationState; // the simulated probe's state file; empty for its built-in state
    // --render OUT.png|OUT.bmp [--size WxH] FILE: draw the file's charts into an image and exit; OUT.pdf
    // gives the printed page instead.
    bool render = false;
    QString renderOutput;
    QSize renderSize{1200, 800};
    QString renderTitle; // --title TEXT: the printed page's title (OUT.pdf)
    bool help = false;       // -h, --help: print the usage and end
    bool version = false;    // --version: print the version and end
    QString usageError; // what is wrong with the command line, when something is
};

// Arguments without the program name. Further file names and unknown options are ignored. Names are made
// absolute at once: the program directory and "Default Directory" change the current directory later.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help and --version print, each ending with a new line.
QString usageText();
QString versionText();

} // namespace velmor
