// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line and progress bar of the window a configuration workflow runs in (the parameter dialog),
// and how an erase's wait shows on it.

#include "link/probe_link.hpp"

#include <string>

namespace velmor {

class ProgressWindow;

// Shows the workflow's steps; clears the text and sets the bar to 0 when the workflow ends, however it ends.
// Without a window it shows nothing.
class WorkflowStatus {
public:
    explicit WorkflowStatus(ProgressWindow* window) : window_(window) {}
    ~WorkflowStatus();
    WorkflowStatus(const WorkflowStatus&) = delete;
    WorkflowStatus& operator=(const WorkflowStatus&) = delete;

    void show(const std::string& text);
    void progress(int percent);
    // Moves the bar with the time an erase has waited out of its time-out, so a long erase is seen to go on.
    ProbeLink::EraseWaitObserver eraseWait(Milliseconds timeOut);

private:
    ProgressWindow* window_;
};

} // namespace velmor
