// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one probe workflow (or a file load) on a worker thread while the window's thread goes on processing
// its events, so that the windows repaint, animate and answer Cancel however long the probe takes. The call
// returns once the workflow has ended, with its exception if it threw one, like a direct call would.
//
// The workflow reaches the windows only through `post` (progress: queued, in order) and `call` (questions:
// blocking queued, the worker waits for the answer). What the caller keeps from the user meanwhile (the main
// window's menu, the parameter dialog's controls) it disables itself; data the workflow fills must not be
// touched by this thread until `run` returns.

#include <QObject>
#include <functional>

namespace velmor {

class WorkflowRunner {
public:
    // Made on the window's thread.
    WorkflowRunner() = default;
    WorkflowRunner(const WorkflowRunner&) = delete;
    WorkflowRunner& operator=(const WorkflowRunner&) = delete;

    // Runs `work` on a worker thread and processes events until it ends; everything it posted has been
    // delivered when this returns or throws what `work` threw.
    void run(const std::function<void()>& work);

    // From the worker: runs `action` on the window's thread later, in the order posted.
    void post(std::function<void()> action);
    // From the worker: runs `action` on the window's thread and waits for it. Direct on the window's thread.
    void call(const std::function<void()>& action);

private:
    QObject receiver_; // lives on the window's thread
};

} // namespace velmor
