// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the 65,535-record, 4-sensor file from the main window: close the current data, copy the file onto
// the working file, load it with the calculation window showing, and process the events that are then
// waiting, so the window answers the user again. Target: under 0.5 s. The longest time the window went
// without processing events during the load is reported too (target: well under 100 ms, so that it repaints
// and "Cancel" answers).
#include "app/shell/main_window.hpp"
#include "app/base/paths.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace velmor;

// The user clicks OK at once, should a message come.
class AnsweringUserInterface : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};

class NoFileDialogs : public FileDialogs {
public:
    QString chooseFileToOpen(const QString&) override { return {}; }
    QString chooseSaveName(const QString&) override { return {}; }
};

void BM_OpenLargeFileToResponsiveWindow(benchmark::State& state) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "velmor-app-bench";
    std::filesystem::create_directories(directory);
    std::filesystem::copy_file(VELMOR_ANIMATION, directory / "runningdog.gif",
                               std::filesystem::copy_options::overwrite_existing);
    AnsweringUserInterface ui;
    NoFileDialogs dialogs;
    {
        SystemClock clock;
        MainWindow window(ProgramFiles{directory}, CommandLine{}, ui, dialogs, ProbeAccess{clock, {}});
        window.placeOnScreen({1024, 768});
        window.show();
        QCoreApplication::processEvents();

        // A timer that fires whenever events are processed: the gaps between its shots are the time the
        // window could not answer.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        for (auto _ : state) {
            sinceTick.start();
            tick.start();
            window.openFile(toQString(VELMOR_LARGE_SAMPLE));
            QCoreApplication::processEvents();
            tick.stop();
            if (window.sessionState() != SessionState::Loaded) {
                state.SkipWithError("the file did not load");
                break;
            }
        }
        state.counters["longest_gap_ms"] = static_cast<double>(longestGap);
        state.counters["records"] = static_cast<double>(window.session().data().series.length());
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_OpenLargeFileToResponsiveWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
