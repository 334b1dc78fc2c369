// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether data is loaded and whether it has been copied out: drives the data menu items and the exit
// question.

namespace velmor {

enum class SessionState {
    Empty = 0,  // nothing loaded
    Loaded = 1, // opened or read from a probe, not yet copied out
    Saved = 2,  // copied out by "Save As" or exported
};

} // namespace velmor
