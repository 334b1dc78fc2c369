// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading window of "Read All Data": beyond the bar and the operation text, the records expected and
// received, the next maintenance text and a Cancel button.

#include "interaction/progress_window.hpp"

#include <string>

namespace velmor {

class ReadingProgress : public ProgressWindow {
public:
    virtual void setRecordsToRead(long count) = 0;
    virtual void setRecordsRead(long count) = 0;
    virtual void setNextMaintenance(const std::string& text) = 0;
    // True once the user pressed Cancel; stays true until the window is shown again.
    virtual bool abortRequested() const = 0;
    // Whether Cancel can still stop anything; a window shown again offers it afresh.
    virtual void setCancellable(bool cancellable) = 0;
};

} // namespace velmor
