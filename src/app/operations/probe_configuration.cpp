// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/probe_configuration.hpp"
#include "app/base/wait_cursor.hpp"

#include "app/config/parameter_dialog.hpp"
#include "app/operations/clock_dialog.hpp"
#include "app/operations/relayed_windows.hpp"
#include "app/operations/sensor_check_window.hpp"
#include "app/base/error_handler.hpp"
#include "base/errors.hpp"
#include "data/labels.hpp"
#include "interaction/progress_window.hpp"
#include "interaction/user_interface.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/probe_clock.hpp"
#include "operations/probe_parameters.hpp"
#include "operations/stop_and_check.hpp"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>

namespace velmor {

namespace {
// The parameter dialog's status line and progress bar as the workflows' status window.
class DialogStatus final : public ProgressWindow {
public:
    // Holds the parameter dialog by reference, so the dialog must outlive this status; it lives on
    // the stack of one workflow method.
    explicit DialogStatus(ParameterDialog& dialog) : dialog_(dialog) {}
    // Showing and closing do nothing: the parameter dialog is already open and stays open when the
    // workflow ends.
    void show() override {}
    void close() override {}
    void setOperation(const std::string& text) override {
        // An empty text clears the status line; any other is translated in the "velmor" context
        // before it is shown.
        dialog_.setStatusText(text.empty() ? QString() : QCoreApplication::translate("velmor", text.c_str()));
    }
    void setProgress(int percent) override { dialog_.setProgress(percent); }

private:
    ParameterDialog& dialog_;
};

// The dialog waits while a workflow runs, whichever way it ends.
class WorkflowRunning {
public:
    // Marks the dialog as running on construction and clears the mark in the destructor, so an
    // exception out of the workflow still leaves the dialog usable.
    explicit WorkflowRunning(ParameterDialog& dialog) : dialog_(dialog) { dialog_.setWorkflowRunning(true); }
    ~WorkflowRunning() { dialog_.setWorkflowRunning(false); }
    WorkflowRunning(const WorkflowRunning&) = delete;
    WorkflowRunning& operator=(const WorkflowRunning&) = delete;

private:
    ParameterDialog& dialog_;
};
} // namespace

// The dialogs are children of the main window, which owns and deletes them. Each button goes
// through errors.run, so an exception from a workflow reaches the error handler instead of leaving
// the Qt slot.
ProbeConfiguration::ProbeConfiguration(Context context) : context_(std::move(context)) {
    clockDialog_ = new ClockDialog(&context_.mainWindow);
    checkWindow_ = new SensorCheckWindow(context_.link, context_.ui, context_.errors, &context_.mainWindow);
    connect(clockDialog_, &ClockDialog::keepRequested, this,
            [this] { context_.errors.run([this] { keepClock(); }); });
    connect(clockDialog_, &ClockDialog::modifyRequested, this,
            [this] { context_.errors.run([this] { modifyClock(); }); });
    connect(&context_.dialog, &ParameterDialog::initializeRequested, this,
            [this] { context_.errors.run([this] { initialize(); }); });
    connect(&context_.dialog, &ParameterDialog::readProbeRequested, this,
            [this] { context_.errors.run([this] { readProbe(); }); });
    connect(&context_.dialog, &ParameterDialog::writeProbeRequested, this,
            [this] { context_.errors.run([this] { writeProbe(); }); });
}

ProbeConfiguration::~ProbeConfiguration() = default;

// If the relayed clock read gives no value, the clock dialog is not shown. open() shows it
// window-modal and returns at once, so the rest happens in keepClock and modifyClock.
void ProbeConfiguration::initialization() {
    context_.plainTitle();
    WaitCursor wait(context_.mainWindow);
    ProbeLink& link = context_.link();
    const auto probeClock = runRelayed(context_.ui, nullptr, [&](UserInterface& ui, ProgressWindow*, WorkflowRunner&) {
        return readProbeClock(link, ui);
    });
    if (!probeClock)
        return;
    clockDialog_->present(context_.clock.localNow(), *probeClock);
    clockDialog_->open();
}

void ProbeConfiguration::keepClock() {
    prepare(false);
}

void ProbeConfiguration::modifyClock() {
    prepare(true);
}

void ProbeConfiguration::prepare(bool modify) {
    // Taken before anything else, so the clock sent and the time stamp are the moment of the
    // press, not of the end of the cursor and field work.
    const DateTime pressedAt = context_.clock.localNow();
    QPushButton* button = modify ? clockDialog_->modifyButton() : clockDialog_->keepButton();
    WaitCursor waitDialog(*clockDialog_);
    WaitCursor waitButton(*button);
    // Neither button starts a second workflow while this one runs.
    struct ButtonsDisabled {
        ClockDialog& dialog;
        explicit ButtonsDisabled(ClockDialog& dialog) : dialog(dialog) { setEnabled(false); }
        // Runs on every exit, including the throw and the early returns below.
        ~ButtonsDisabled() { setEnabled(true); }
        void setEnabled(bool enabled) const {
            dialog.keepButton()->setEnabled(enabled);
            dialog.modifyButton()->setEnabled(enabled);
        }
    } buttonsDisabled{*clockDialog_};

    std::optional<DateTime> newClock;
    if (modify) {
        // Writes the pressed moment into the probe fields, so the parse below reads the computer's
        // time; the fields hold hours and minutes only, so the seconds of the press are not in
        // newClock.
        if (clockDialog_->useSystemClock())
            clockDialog_->takeSystemClock(pressedAt);
        newClock =
            clockFromFields(clockDialog_->probeDate().toStdString(), clockDialog_->probeHour().toStdString());
        // Refused before the probe is reached: the dialog stays open for a correction.
        if (!newClock)
            throw ConversionError(
                (clockDialog_->probeDate() + QLatin1Char(' ') + clockDialog_->probeHour()).toStdString(),
                "is not a valid date and time");
        // A clock the probe should not get is shown as an error and nothing is sent; unlike the
        // throw above it bypasses the error handler, and in both cases the clock dialog stays
        // open.
        if (const auto refusal = clockRefusal(*newClock)) {
            context_.ui.error(*refusal);
            return;
        }
    }
    ProbeLink& link = context_.link();
    // A copy goes to the workflow, so the edited header is replaced only when the workflow returns
    // a summary.
    const HeaderValues held = context_.header;
    const auto summary = runRelayed(context_.ui, nullptr, [&](UserInterface& ui, ProgressWindow*, WorkflowRunner&) {
        return prepareInitialization(link, ui, newClock, pressedAt, held);
    });
    // No summary: the clock dialog stays open and nothing changes.
    if (!summary)
        return;
    // The clock dialog closes only after a successful preparation; the parameter dialog then opens
    // in its initialisation mode with the probe's figures.
    clockDialog_->accept();
    context_.header = summary->header;
    context_.dialog.setProbeFigures({summary->picVersion, summary->measurementCount, summary->operatingHours});
    context_.dialog.setMode(ParameterDialogMode::Initialization);
    context_.dialog.open();
}

void ProbeConfiguration::initialize() {
    // Nothing runs if the shown page cannot be stored into the header.
    if (!context_.dialog.storeShownPage())
        return;
    ProbeLink& link = context_.link();
    WorkflowRunning busy(context_.dialog);
    DialogStatus status(context_.dialog);
    WaitCursor wait(context_.dialog);
    // However it ends, the pages show what the header now holds (after a write, what the probe sent back).
    struct ShowHeaderAfter {
        ParameterDialog& dialog;
        // Declared after the other guards, so it is destroyed first: the pages are refreshed while
        // the dialog is still marked as running.
        ~ShowHeaderAfter() {
            if (dialog.isVisible())
                dialog.showHeader();
        }
    } showHeaderAfter{context_.dialog};
    // Status reports reach the dialog's status line through the relay. The final callback runs
    // through runner.call: it clears the running mark and accepts the dialog, so the destructor
    // above then skips showHeader.
    runRelayed(context_.ui, &status, [&](UserInterface& ui, ProgressWindow* relayedStatus, WorkflowRunner& runner) {
        return initializeProbe({link, ui, context_.header, Labels::english(), relayedStatus, true, [&] {
                                    runner.call([this] {
                                        context_.dialog.setWorkflowRunning(false);
                                        context_.dialog.accept();
                                    });
                                }});
    });
}

void ProbeConfiguration::readProbe() {
    // storeAndClearPanel must succeed before the probe is read; otherwise nothing happens.
    if (!context_.dialog.storeAndClearPanel())
        return;
    ProbeLink& link = context_.link();
    WorkflowRunning busy(context_.dialog);
    DialogStatus status(context_.dialog);
    WaitCursor wait(context_.dialog);
    const auto summary =
        runRelayed(context_.ui, &status, [&](UserInterface& ui, ProgressWindow* relayedStatus, WorkflowRunner&) {
            return readProbeParameters(link, ui, relayedStatus, context_.header);
        });
    if (!summary)
        return;
    // Only a read that returns a summary replaces the header and the figures before the pages show
    // them.
    context_.header = summary->header;
    context_.dialog.setProbeFigures({summary->picVersion, summary->measurementCount, summary->operatingHours});
    context_.dialog.showHeader();
}

void ProbeConfiguration::writeProbe() {
    if (!context_.dialog.storeAndClearPanel())
        return;
    ProbeLink& link = context_.link();
    WorkflowRunning busy(context_.dialog);
    DialogStatus status(context_.dialog);
    WaitCursor wait(context_.dialog);
    // Writes the current header; the returned value is not used here.
    runRelayed(context_.ui, &status, [&](UserInterface& ui, ProgressWindow* relayedStatus, WorkflowRunner&) {
        return writeProbeParameters(link, ui, relayedStatus, context_.header, Labels::english());
    });
}

void ProbeConfiguration::stop() {
    // Only Ok goes on; Cancel or any other answer leaves the probe untouched.
    if (context_.ui.showMessage({MessageKind::Warning, kStopQuestionText, Button::Ok | Button::Cancel}) !=
        Button::Ok)
        return;
    context_.plainTitle();
    WaitCursor wait(context_.mainWindow);
    ProbeLink& link = context_.link();
    runRelayed(context_.ui, nullptr,
               [&](UserInterface& ui, ProgressWindow*, WorkflowRunner&) { return stopProbe(link, ui, false); });
}

void ProbeConfiguration::test() {
    // Opens the sensor check window created in the constructor; nothing else happens here.
    checkWindow_->open();
}

} // namespace velmor
