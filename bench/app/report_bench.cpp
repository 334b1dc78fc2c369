// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement report of the 65,535-record, 4-sensor file over the whole file: the whole process of
// velmor-cli report (load, digest, figures, PDF with charts and appendix; target under 1 s), and opening the
// "Report" dialog with its preview (target under 200 ms).
#include "app/base/error_handler.hpp"
#include "app/report/report_dialog.hpp"
#include "base/datetime.hpp"
#include "files/measurement_loader.hpp"
#include "interaction/user_interface.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace velmor;

// Answers every message with Ok at once, so no dialog waits for a user.
class SilentUserInterface : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};

std::string timeText(DateTime time) {
    // Formats with kDateTimePattern, the text the command line's --from and --to receive.
    return formatDateTime(time, kDateTimePattern);
}

void BM_CliReportWholeProcess(benchmark::State& state) {
    MeasurementData data;
    loadMeasurementFile(VELMOR_LARGE_SAMPLE, data);
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "velmor-report-bench.pdf";
    // One shell command over the file's first to last measurement; each argument sits in single
    // quotes so paths with spaces stay one word, and standard output goes to /dev/null.
    const std::string command = std::string(VELMOR_CLI) + " report '" + VELMOR_LARGE_SAMPLE + "' --from '" +
                                timeText(data.series.firstMeasurementTime) + "' --to '" +
                                timeText(data.series.lastMeasurementTime) + "' -o '" + output.string() +
                                "' >/dev/null";
    // Each iteration runs the whole process, so process start, load, figures and PDF writing are
    // all timed; a nonzero exit status marks the benchmark as skipped.
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("velmor-cli report failed");
    // Reads the size of the PDF left by the last run, then deletes it; std::filesystem::file_size
    // throws if the file is absent.
    state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(output));
    std::filesystem::remove(output);
}
BENCHMARK(BM_CliReportWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ReportDialogOpenWithPreview(benchmark::State& state) {
    MeasurementData data;
    // Loaded once outside the loop, so only the dialog's opening, preview and closing are timed.
    loadMeasurementFile(VELMOR_LARGE_SAMPLE, data);
    SilentUserInterface ui;
    ErrorHandler errors{ui};
    const std::filesystem::path file(VELMOR_LARGE_SAMPLE);
    for (auto _ : state) {
        // Built anew each iteration and destroyed at its end, so every open starts from a fresh
        // dialog.
        ReportDialog dialog(errors);
        dialog.openFor(data, data.series.firstMeasurementTime, data.series.lastMeasurementTime, file, file);
        // Runs the events waiting after the open inside the timed iteration, so their work counts
        // toward the time.
        QCoreApplication::processEvents();
        dialog.close();
    }
}
BENCHMARK(BM_ReportDialogOpenWithPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace
