// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the chart windows go inside the main window: the shown measurement windows share the height left
// between the header window and the control-data window, stacked from the top without gaps.

#include <array>

namespace velmor {

struct WindowPlace {
    bool shown = false;
    int top = 0;
    int width = 0;
    int height = 0; // left as it was (0 here) for a hidden measurement window
};

struct WindowLayout {
    std::array<WindowPlace, 4> windows; // measurement windows 1 to 3, then the control-data window
    bool outputEnabled = false;         // "Screenshot", "Print" and "Export": some measurement window shown
};

struct LayoutFrame {
    int width = 800; // the main window's outer frame, caption and menu included
    int height = 580;
    int headerTop = 8; // Window0
    int headerHeight = 40;
    int controlHeight = 64; // Window4
};

// windowVisible: windowVisible of the display state (elements 1 to 4).
WindowLayout layOutWindows(const std::array<bool, 5>& windowVisible, const LayoutFrame& frame);

} // namespace velmor
