#include "app/operations/probe_configuration.hpp"
#include "app/base/wait_cursor.hpp"

#include "app/config/parameter_dialog.hpp"
#include "app/operations/clock_dialog.hpp"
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
// The parameter dialog's status line and progress bar as the workflows' status window; each new step is
// painted at once, since the probe commands that follow hold the thread.
class DialogStatus final : public ProgressWindow {
public:
    explicit DialogStatus(ParameterDialog& dialog) : dialog_(dialog) {}
    void show() override {}
    void close() override {}
    void setOperation(const std::string& text) override {
        dialog_.setStatusText(text.empty() ? QString() : QCoreApplication::translate("velmor", text.c_str()));
        dialog_.repaint();
    }
    void setProgress(int percent) override { dialog_.setProgress(percent); }

private:
    ParameterDialog& dialog_;
};

// The dialog's probe buttons stay disabled while a workflow runs, whichever way it ends.
class ProbeButtonsDisabled {
public:
    explicit ProbeButtonsDisabled(ParameterDialog& dialog) : dialog_(dialog) {
        dialog_.setProbeButtonsEnabled(false);
    }
    ~ProbeButtonsDisabled() { dialog_.setProbeButtonsEnabled(true); }
    ProbeButtonsDisabled(const ProbeButtonsDisabled&) = delete;
    ProbeButtonsDisabled& operator=(const ProbeButtonsDisabled&) = delete;

private:
    ParameterDialog& dialog_;
};
} // namespace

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

void ProbeConfiguration::initialization() {
    context_.plainTitle();
    WaitCursor wait(context_.mainWindow);
    const auto probeClock = readProbeClock(context_.link(), context_.ui);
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
    const DateTime pressedAt = context_.clock.localNow();
    QPushButton* button = modify ? clockDialog_->modifyButton() : clockDialog_->keepButton();
    WaitCursor waitDialog(*clockDialog_);
    WaitCursor waitButton(*button);
    button->setEnabled(false);
    struct EnableAgain {
        QPushButton* button;
        ~EnableAgain() { button->setEnabled(true); }
    } enableAgain{button};

    std::optional<DateTime> newClock;
    if (modify) {
        if (clockDialog_->useSystemClock())
            clockDialog_->takeSystemClock(pressedAt);
        newClock =
            clockFromFields(clockDialog_->probeDate().toStdString(), clockDialog_->probeHour().toStdString());
        // Refused before the probe is reached: the dialog stays open for a correction.
        if (!newClock)
            throw ConversionError(
                (clockDialog_->probeDate() + QLatin1Char(' ') + clockDialog_->probeHour()).toStdString(),
                "is not a valid date and time");
        if (const auto refusal = clockRefusal(*newClock)) {
            context_.ui.error(*refusal);
            return;
        }
    }
    const auto summary = prepareInitialization(context_.link(), context_.ui, newClock, pressedAt, context_.header);
    if (!summary)
        return;
    clockDialog_->accept();
    context_.header = summary->header;
    context_.dialog.setProbeFigures({summary->picVersion, summary->measurementCount, summary->operatingHours});
    context_.dialog.setMode(ParameterDialogMode::Initialization);
    context_.dialog.open();
}

void ProbeConfiguration::initialize() {
    ProbeButtonsDisabled busy(context_.dialog);
    if (!context_.dialog.storeShownPage())
        return;
    DialogStatus status(context_.dialog);
    WaitCursor wait(context_.dialog);
    // However it ends, the pages show what the header now holds (after a write, what the probe sent back).
    struct ShowHeaderAfter {
        ParameterDialog& dialog;
        ~ShowHeaderAfter() {
            if (dialog.isVisible())
                dialog.showHeader();
        }
    } showHeaderAfter{context_.dialog};
    initializeProbe({context_.link(), context_.ui, context_.header, Labels::english(), &status, true,
                     [this] { context_.dialog.accept(); }});
}

void ProbeConfiguration::readProbe() {
    ProbeButtonsDisabled busy(context_.dialog);
    if (!context_.dialog.storeAndClearPanel())
        return;
    DialogStatus status(context_.dialog);
    WaitCursor wait(context_.dialog);
    const auto summary = readProbeParameters(context_.link(), context_.ui, &status, context_.header);
    if (!summary)
        return;
    context_.header = summary->header;
    context_.dialog.setProbeFigures({summary->picVersion, summary->measurementCount, summary->operatingHours});
    context_.dialog.showHeader();
}

void ProbeConfiguration::writeProbe() {
    ProbeButtonsDisabled busy(context_.dialog);
    if (!context_.dialog.storeAndClearPanel())
        return;
    DialogStatus status(context_.dialog);
    WaitCursor wait(context_.dialog);
    writeProbeParameters(context_.link(), context_.ui, &status, context_.header, Labels::english());
}

void ProbeConfiguration::stop() {
    if (context_.ui.showMessage({MessageKind::Warning, kStopQuestionText, Button::Ok | Button::Cancel}) !=
        Button::Ok)
        return;
    context_.plainTitle();
    WaitCursor wait(context_.mainWindow);
    stopProbe(context_.link(), context_.ui, false);
}

void ProbeConfiguration::test() {
    checkWindow_->open();
}

} // namespace velmor
