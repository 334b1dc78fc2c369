// SPDX-License-Identifier: GPL-3.0-or-later
// The chart area on the 65,535-record, 4-sensor file, three windows and the strips shown, cumulation 1,
// smoothing 1: the display dialog's "OK" to the charts painted (target under 50 ms), one scroll step with
// every shown chart following and repainted (under 8 ms), one mouse move with the cursor lines and every
// read-out updated and painted (under 1 ms).
#include "app/display/chart_area.hpp"
#include "app/display/display_choice.hpp"
#include "display/quantity_lists.hpp"
#include "files/measurement_loader.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

using namespace velmor;

const MeasurementData& largeFile() {
    static const MeasurementData data = [] {
        MeasurementData loaded;
        loadMeasurementFile(VELMOR_LARGE_SAMPLE, loaded);
        return loaded;
    }();
    return data;
}

// A chart area the size of a 1024 x 768 main window, with everything shown.
struct ShownArea {
    ShownArea() : data(largeFile()) {
        area.resize(1024, 746);
        area.setFrameSize({1024, 768});
        area.setData(&data);
        area.show();
        QCoreApplication::processEvents();
    }
    void applyOk() {
        DisplayChoice choice{{}, wholeFileRange(data)};
        choice.config.windows = {true, true, true, true};
        choice.config.curves = {0, 1, 2};
        choice.config.stripCurves = {0, 1, 8};
        const Labels& labels = Labels::english();
        applyDisplayChoice(area, data, choice, quantityList(data, labels.quantityNames), labels);
    }
    void send(int window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget& plot = *area.chart(window).findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QMouseEvent event(type, QPointF(at), plot.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &event);
    }

    MeasurementData data;
    ChartArea area;
};

void BM_DisplayOkToChartsPainted(benchmark::State& state) {
    ShownArea shown;
    for (auto _ : state) {
        shown.applyOk();
        shown.area.repaint();
    }
    state.counters["points"] = static_cast<double>(shown.area.chart(1).series().size());
}
BENCHMARK(BM_DisplayOkToChartsPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ScrollStep(benchmark::State& state) {
    ShownArea shown;
    shown.applyOk();
    DisplayState& display = shown.area.displayState();
    // Half the file shown, from its middle, so that steps both ways stay inside the display range.
    display.displaySpan = (display.displayEnd - display.displayStart) / 2;
    shown.area.showTimeRange(
        {display.displayStart + display.displaySpan / 2, display.displayStart + display.displaySpan * 1.5});
    QCoreApplication::processEvents();
    const QRect plot = shown.area.chart(1).plotRect();
    const QPoint from = plot.center();
    shown.send(1, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    int step = 0;
    for (auto _ : state) {
        // Back and forth by 3 pixels, as a slow drag moves.
        step = step == 3 ? -3 : 3;
        shown.send(1, QEvent::MouseMove, from + QPoint(step, 0), Qt::NoButton, Qt::RightButton);
        QCoreApplication::processEvents();
    }
    shown.send(1, QEvent::MouseButtonRelease, from, Qt::RightButton, Qt::NoButton);
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_MouseMove(benchmark::State& state) {
    ShownArea shown;
    shown.applyOk();
    QCoreApplication::processEvents();
    const QRect plot = shown.area.chart(2).plotRect();
    int x = plot.left() + 1;
    for (auto _ : state) {
        x = x + 7 < plot.right() ? x + 7 : plot.left() + 1;
        shown.send(2, QEvent::MouseMove, {x, plot.center().y()}, Qt::NoButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MouseMove)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

} // namespace
