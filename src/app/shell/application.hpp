// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program from start to end: command line, program directory, main window, screen check, event loop.

namespace velmor {

int runVelmor(int argc, char** argv);

} // namespace velmor
