// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a progress window for as long as a scope lasts, so that an error cannot leave it open (and the rest
// of the program blocked behind it).

#include "interaction/progress_window.hpp"

namespace velmor {

class ShownWindow {
public:
    explicit ShownWindow(ProgressWindow& window) : window_(window) { window_.show(); }
    ~ShownWindow() { window_.close(); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

private:
    ProgressWindow& window_;
};

} // namespace velmor
