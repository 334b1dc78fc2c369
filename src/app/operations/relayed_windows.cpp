// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/relayed_windows.hpp"

#include "app/operations/reading_window.hpp"

namespace velmor {

namespace {
// Posts one report for the latest value; reports that come while it waits only change the value.
template <typename Value, typename Show>
void postLatest(WorkflowRunner& runner, std::atomic<Value>& latest, std::atomic<bool>& pending, Value value,
                Show show) {
    // The value is stored before the check, so the waiting report shows it: reports of 10, 11 and
    // 12 before the posted call runs give one call that shows 12.
    latest = value;
    // exchange returns the old flag: true means a report is already posted.
    if (pending.exchange(true))
        return;
    // The posted call refers to latest and pending, so they must outlive it.
    runner.post([&latest, &pending, show] {
        // Cleared before the load, so a value stored after the load posts a new report instead of
        // being lost.
        pending = false;
        show(latest.load());
    });
}
} // namespace

Button RelayedInterface::showMessage(const Message& message) {
    Button answer = Button::None;
    // The answer is written inside the call and read after it; it stays None if the lambda does
    // not run.
    runner_.call([&] { answer = ui_.showMessage(message); });
    return answer;
}

void RelayedInterface::notice(const std::string& text) {
    // The text is copied into the posted call, since the caller's string may be gone when it runs.
    runner_.post([&ui = ui_, text] { ui.notice(text); });
}

void RelayedProgress::show() {
    runner_.post([&window = window_] { window.show(); });
}
void RelayedProgress::close() {
    runner_.post([&window = window_] { window.close(); });
}
void RelayedProgress::setOperation(const std::string& text) {
    runner_.post([&window = window_, text] { window.setOperation(text); });
}
void RelayedProgress::setProgress(int percent) {
    // Progress is coalesced; show, close and texts are posted one each.
    postLatest(runner_, percent_, percentPending_, percent, [&window = window_](int p) { window.setProgress(p); });
}

void RelayedReading::show() {
    // A Cancel of an earlier reading must not stop this one before the window has even been shown.
    window_.clearAbortRequest();
    runner_.post([&window = window_] { window.show(); });
}
void RelayedReading::close() {
    runner_.post([&window = window_] { window.close(); });
}
void RelayedReading::setOperation(const std::string& text) {
    runner_.post([&window = window_, text] { window.setOperation(text); });
}
void RelayedReading::setProgress(int percent) {
    postLatest(runner_, percent_, percentPending_, percent, [&window = window_](int p) { window.setProgress(p); });
}
void RelayedReading::setRecordsToRead(long count) {
    runner_.post([&window = window_, count] { window.setRecordsToRead(count); });
}
void RelayedReading::setRecordsRead(long count) {
    postLatest(runner_, recordsRead_, recordsPending_, count,
               [&window = window_](long c) { window.setRecordsRead(c); });
}
void RelayedReading::setNextMaintenance(const std::string& text) {
    runner_.post([&window = window_, text] { window.setNextMaintenance(text); });
}
bool RelayedReading::abortRequested() const {
    // Read from the calling thread, not posted, since the answer is needed at once.
    return window_.abortRequested();
}
void RelayedReading::setCancellable(bool cancellable) {
    runner_.post([&window = window_, cancellable] { window.setCancellable(cancellable); });
}

} // namespace velmor
