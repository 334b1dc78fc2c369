// SPDX-License-Identifier: GPL-3.0-or-later
// "Apply" of the volumic activity dialog on the 65,535-record, 4-sensor file with the three windows drawing
// radon in Bq/m3: from the click to the highlights painted (target under 20 ms); and the printed page of that
// file rendered as a PDF from the file itself (target under 1 s).
#include "app/display/activity_dialog.hpp"
#include "app/display/chart_area.hpp"
#include "app/display/date_time_field.hpp"
#include "app/display/display_choice.hpp"
#include "app/display/render.hpp"
#include "app/base/error_handler.hpp"
#include "app/base/paths.hpp"
#include "display/quantity_lists.hpp"
#include "files/measurement_loader.hpp"
#include "interaction/user_interface.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace velmor;

class SilentUserInterface : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};

struct RadonArea {
    RadonArea() {
        loadMeasurementFile(VELMOR_LARGE_SAMPLE, data);
        area.resize(1024, 746);
        area.setFrameSize({1024, 768});
        area.setData(&data);
        area.show();
        const Labels& labels = Labels::english();
        const std::vector<QuantityEntry> list = quantityList(data, labels.quantityNames);
        int radon = 0;
        while (list.at(static_cast<std::size_t>(radon)).series.quantity != Quantity::RadonActivity)
            ++radon;
        DisplayChoice choice{{}, wholeFileRange(data)};
        choice.config.windows = {true, true, true, true};
        choice.config.curves = {radon, radon, radon};
        choice.config.smoothing = {"1", "3", "10"};
        choice.config.stripCurves = {0, 1, 8};
        applyDisplayChoice(area, data, choice, list, labels);
        QCoreApplication::processEvents();
    }
    MeasurementData data;
    ChartArea area;
    SilentUserInterface ui;
    ErrorHandler errors{ui};
};

void BM_ActivityApplyToHighlightPainted(benchmark::State& state) {
    RadonArea shown;
    ActivityDialog dialog(shown.area, shown.errors, shown.ui);
    dialog.openFor(shown.data);
    const DisplayState& display = shown.area.displayState();
    const DateTime third = (display.displayEnd - display.displayStart) / 3;
    dialog.startField()->setValue(display.displayStart + third);
    dialog.endField()->setValue(display.displayEnd - third);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialog.applyButton()->click();
        shown.area.repaint();
    }
    state.counters["highlighted"] = static_cast<double>(shown.area.chart(3).highlight().size());
}
BENCHMARK(BM_ActivityApplyToHighlightPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// velmor --render OUT.pdf: load, draw with the default windows, capture, lay out and write the page.
void BM_RenderPdf(benchmark::State& state) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "velmor-pdf-bench";
    std::filesystem::create_directories(directory);
    QString messages;
    QTextStream errors(&messages);
    const RenderRequest request{toQString(directory / "page.pdf"),
                                QStringLiteral(VELMOR_LARGE_SAMPLE),
                                {1200, 800},
                                QStringLiteral("Title")};
    for (auto _ : state)
        if (renderMeasurementFile(request, directory, errors) != 0)
            state.SkipWithError(messages.toStdString().c_str());
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_RenderPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace
