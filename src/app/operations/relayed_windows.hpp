// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows and message boxes as a workflow on a worker thread sees them: every report is handed to the
// window's thread through the runner, progress queued, questions waiting for the user's answer. Counters and
// the bar keep only their latest value, so that a fast transfer does not flood the window with reports.

#include "app/operations/workflow_runner.hpp"
#include "interaction/user_interface.hpp"
#include "operations/reading_progress.hpp"

#include <atomic>
#include <optional>
#include <utility>

namespace velmor {

class ReadingWindow;

class RelayedInterface final : public UserInterface {
public:
    RelayedInterface(UserInterface& ui, WorkflowRunner& runner) : ui_(ui), runner_(runner) {}
    Button showMessage(const Message& message) override;
    void notice(const std::string& text) override;

private:
    UserInterface& ui_;
    WorkflowRunner& runner_;
};

class RelayedProgress final : public ProgressWindow {
public:
    RelayedProgress(ProgressWindow& window, WorkflowRunner& runner) : window_(window), runner_(runner) {}
    void show() override;
    void close() override;
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override;

private:
    ProgressWindow& window_;
    WorkflowRunner& runner_;
    std::atomic<int> percent_{0};
    std::atomic<bool> percentPending_{false};
};

class RelayedReading final : public ReadingProgress {
public:
    RelayedReading(ReadingWindow& window, WorkflowRunner& runner) : window_(window), runner_(runner) {}
    void show() override;
    void close() override;
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override;
    void setRecordsToRead(long count) override;
    void setRecordsRead(long count) override;
    void setNextMaintenance(const std::string& text) override;
    bool abortRequested() const override;
    void setCancellable(bool cancellable) override;

private:
    ReadingWindow& window_;
    WorkflowRunner& runner_;
    std::atomic<int> percent_{0};
    std::atomic<bool> percentPending_{false};
    std::atomic<long> recordsRead_{0};
    std::atomic<bool> recordsPending_{false};
};

// Runs `work(ui, status, runner)` on a worker thread, `ui` and `status` (none when `window` is none) being
// relays to the given ones, and returns its result or throws its exception.
template <typename Work>
auto runRelayed(UserInterface& ui, ProgressWindow* window, Work&& work) {
    WorkflowRunner runner;
    RelayedInterface relayedUi(ui, runner);
    std::optional<RelayedProgress> relayedWindow;
    if (window)
        relayedWindow.emplace(*window, runner);
    ProgressWindow* status = relayedWindow ? &*relayedWindow : nullptr;
    std::optional<decltype(work(relayedUi, status, runner))> result;
    runner.run([&] { result.emplace(work(relayedUi, status, runner)); });
    return std::move(*result);
}

} // namespace velmor
