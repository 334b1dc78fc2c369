// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/window_layout.hpp"

#include <algorithm>

namespace velmor {

namespace {
// Room kept below the windows for the frame's border and the status area.
constexpr int kBottomMargin = 64;
// This margin is taken off the frame width for every window, the control-data window included.
constexpr int kSideMargins = 24;
} // namespace

WindowLayout layOutWindows(const std::array<bool, 5>& windowVisible, const LayoutFrame& frame) {
    // Skipping element 0 makes visible[0..2] windows 1 to 3 and visible[3] the control-data
    // window.
    const bool* visible = windowVisible.data() + 1;
    WindowLayout layout;
    const int width = frame.width - kSideMargins;
    const int top = frame.headerTop + frame.headerHeight;
    int height = frame.height - top - kBottomMargin;
    if (visible[3])
        height -= frame.controlHeight;
    const int shown = static_cast<int>(std::count(visible, visible + 3, true));
    layout.outputEnabled = shown > 0;
    // With the default frame and all four windows shown: 580 - 48 - 64 - 64 = 404, and 404 / 3 - 1
    // = 133 each. The 1 taken off is the gap added at each step below.
    if (shown > 0)
        height = std::max(height / shown - 1, 0);

    int next = top;
    for (int n = 0; n < 3; ++n) {
        WindowPlace& place = layout.windows[n];
        place.shown = visible[n];
        if (!place.shown)
            continue;
        place.top = next;
        place.width = width;
        place.height = height;
        next += height + 1;
    }
    WindowPlace& control = layout.windows[3];
    control.shown = visible[3];
    control.width = width;
    control.height = frame.controlHeight;
    // The control-data window is always placed at the bottom, whether it is shown or not.
    control.top = frame.height - frame.controlHeight - kBottomMargin;
    return layout;
}

} // namespace velmor
