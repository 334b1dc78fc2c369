// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/workflow_status.hpp"

#include "interaction/progress_window.hpp"

#include <algorithm>

namespace velmor {

// Resets the window however the workflow ended, so the next workflow starts with a blank text and
// an empty bar.
WorkflowStatus::~WorkflowStatus() {
    if (window_) {
        window_->setOperation("");
        window_->setProgress(0);
    }
}

void WorkflowStatus::show(const std::string& text) {
    if (window_)
        window_->setOperation(text);
}

void WorkflowStatus::progress(int percent) {
    if (window_)
        window_->setProgress(percent);
}

ProbeLink::EraseWaitObserver WorkflowStatus::eraseWait(Milliseconds timeOut) {
    return [this, timeOut](Milliseconds waited) {
        // With a 60000 ms time-out and 15000 ms waited, the bar shows 25. Waits beyond the
        // time-out stay at 100. The lambda keeps this, so it must not outlive the WorkflowStatus.
        progress(static_cast<int>(std::min<long long>(100, waited.count() * 100 / timeOut.count())));
    };
}

} // namespace velmor
