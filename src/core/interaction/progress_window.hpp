// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A progress window of a long operation: a bar 0 to 100 and an operation text. What one workflow's window
// shows beyond that (the reading window's counters and Cancel) is an interface of that workflow, derived
// from this one, so that this one stays the same for every window.

#include <string>

namespace velmor {

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void show() = 0;
    virtual void close() = 0;
    virtual void setOperation(const std::string& text) = 0;
    virtual void setProgress(int percent) = 0;
};

} // namespace velmor
