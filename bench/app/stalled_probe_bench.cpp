// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while the probe stops answering: every request then takes the transport's whole 2 s
// time-out. The workflows run on their worker thread, so the window goes on processing its events; the
// longest stretch without event processing over the whole workflow is reported (target: under 50 ms). With
// the memory stream silent, "Cancel" must end the reading within one request's time-out (the release's).
#include "app/base/paths.hpp"
#include "app/operations/reading_window.hpp"
#include "app/shell/main_window.hpp"
#include "link/probe_protocol.hpp"
#include "link/simulated_probe.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace velmor;

constexpr Milliseconds kControlTimeOut{2000};

class AnsweringUserInterface : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};

class NoFileDialogs : public FileDialogs {
public:
    QString chooseFileToOpen(const QString&) override { return {}; }
    QString chooseSaveName(const QString&) override { return {}; }
};

// The simulated probe until it has answered `lastAnswered`; from then on no request is answered before the
// time-out and no stream buffer arrives.
class FallingSilentProbe final : public Transport {
public:
    FallingSilentProbe(Clock& clock, std::uint8_t lastAnswered)
        : clock_(clock), probe_(clock, stopped(clock)), lastAnswered_(lastAnswered) {
        probe_.setCompletionHandler([this](std::uint8_t endpoint) { complete(endpoint); });
    }
    int enumerateDevices() override { return probe_.enumerateDevices(); }
    UsbStatus openDevice(int deviceNumber) override { return probe_.openDevice(deviceNumber); }
    UsbStatus getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index, int languageId) override {
        return probe_.getStringDescriptor(descriptor, index, languageId);
    }
    UsbStatus bindEndpoint(std::uint8_t endpoint) override { return probe_.bindEndpoint(endpoint); }
    UsbStatus vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) override {
        if (silent_)
            return buffer.clear(), timedOut();
        silent_ = request == lastAnswered_;
        return probe_.vendorIn(request, buffer);
    }
    UsbStatus vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) override {
        if (silent_)
            return timedOut();
        silent_ = request == lastAnswered_;
        return probe_.vendorOut(request, payload);
    }
    UsbStatus startReading(std::uint8_t endpoint, std::size_t bufferSize, int buffers, int maxErrors) override {
        return probe_.startReading(endpoint, bufferSize, buffers, maxErrors);
    }
    UsbStatus readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) override {
        return probe_.readData(endpoint, buffer);
    }
    void stopReading(std::uint8_t endpoint) override { probe_.stopReading(endpoint); }
    void release() override { probe_.release(); }
    std::size_t deliverCompletions() override { return silent_ ? 0 : probe_.deliverCompletions(); }

private:
    static SimulatedProbeState stopped(const Clock& clock) {
        constexpr int kRecords = 3000;
        SimulatedProbeState state = SimulatedProbeState::demo(clock.localNow(), 1, 15, 1);
        state.acquiring = false;
        state.storedRecords = kRecords;
        state.origin = clock.localNow() - kRecords * 15 / 1440.0;
        return state;
    }
    UsbStatus timedOut() {
        clock_.sleepFor(kControlTimeOut);
        return usb_status::kTimedOut;
    }

    Clock& clock_;
    SimulatedProbe probe_;
    std::uint8_t lastAnswered_;
    bool silent_ = false;
};

// "Read All Data" against a probe that falls silent after `lastAnswered`; `duringReading` runs at every
// timer shot while the reading window is shown.
struct StalledReading {
    std::uint8_t lastAnswered;
    std::function<void(ReadingDialog&)> duringReading;
    qint64 longestGap = 0;

    void run() {
        const std::filesystem::path directory = std::filesystem::temp_directory_path() / "velmor-stall-bench";
        std::filesystem::create_directories(directory);
        std::filesystem::copy_file(VELMOR_ANIMATION, directory / "runningdog.gif",
                                   std::filesystem::copy_options::overwrite_existing);
        AnsweringUserInterface ui;
        NoFileDialogs dialogs;
        {
            SystemClock clock;
            const std::uint8_t silentAfter = lastAnswered;
            ProbeAccess probe{clock, [silentAfter](Clock& linkClock) -> std::unique_ptr<Transport> {
                                  return std::make_unique<FallingSilentProbe>(linkClock, silentAfter);
                              }};
            MainWindow window(ProgramFiles{directory}, CommandLine{}, ui, dialogs, probe);
            window.placeOnScreen({1024, 768});
            window.show();
            QCoreApplication::processEvents();
            QElapsedTimer sinceTick;
            QTimer tick;
            tick.setInterval(1);
            QObject::connect(&tick, &QTimer::timeout, [&] {
                longestGap = std::max(longestGap, sinceTick.restart());
                ReadingDialog& reading = window.readingWindow().dialog();
                if (duringReading && reading.isVisible())
                    duringReading(reading);
            });
            sinceTick.start();
            tick.start();
            window.menu().read->trigger();
            tick.stop();
        }
        std::filesystem::remove_all(directory);
    }
};

// The probe answers its identity, then nothing: the version request and the release each wait out the
// time-out, and the error is shown.
void BM_SilentProbeReadKeepsTheWindowAnswering(benchmark::State& state) {
    StalledReading reading{probe::kRequestId, {}};
    for (auto _ : state)
        reading.run();
    state.counters["longest_gap_ms"] = static_cast<double>(reading.longestGap);
}
BENCHMARK(BM_SilentProbeReadKeepsTheWindowAnswering)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The memory stream never comes; Cancel is pressed 200 ms after the reading window appeared. Reported: from
// the press to the end of the workflow.
void BM_CancelOfASilentMemoryStream(benchmark::State& state) {
    QElapsedTimer shown;
    QElapsedTimer sincePress;
    qint64 cancelToEnd = 0;
    StalledReading reading{probe::kReadMemory, [&](ReadingDialog& dialog) {
                               if (!shown.isValid())
                                   shown.start();
                               if (shown.elapsed() >= 200 && dialog.cancelButton()->isEnabled()) {
                                   sincePress.start();
                                   dialog.cancelButton()->click();
                               }
                           }};
    for (auto _ : state)
        reading.run();
    cancelToEnd = sincePress.isValid() ? sincePress.elapsed() : -1;
    state.counters["cancel_to_end_ms"] = static_cast<double>(cancelToEnd);
    state.counters["longest_gap_ms"] = static_cast<double>(reading.longestGap);
}
BENCHMARK(BM_CancelOfASilentMemoryStream)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
