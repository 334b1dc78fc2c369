// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the chart refill on the largest file a probe can hold: 65,535 records of 4 sensors.

#include "display/display_charts.hpp"
#include "display/series_processing.hpp"
#include "files/measurement_loader.hpp"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

const velmor::MeasurementData& largeFile() {
    static const velmor::MeasurementData data = [] {
        velmor::MeasurementData loaded;
        if (velmor::loadMeasurementFile(VELMOR_LARGE_SAMPLE, loaded) != velmor::LoadResult::Loaded)
            throw std::runtime_error("cannot load " VELMOR_LARGE_SAMPLE);
        return loaded;
    }();
    return data;
}

// One quantity, smoothing 10, peak filter on, no cumulation: the heaviest single series.
void BM_DrawSeriesLargestFile(benchmark::State& state) {
    const auto& series = largeFile().series;
    const velmor::SeriesSettings settings{
        1, 10, true, velmor::kPeakFactor, series.firstMeasurementTime, series.lastMeasurementTime};
    for (auto _ : state) {
        auto plotted = velmor::drawSeries(series.values(velmor::Quantity::RadonActivity, 0),
                                        series.measurementTimes, settings);
        benchmark::DoNotOptimize(plotted);
    }
    state.counters["points"] = static_cast<double>(series.length());
}
BENCHMARK(BM_DrawSeriesLargestFile)->Unit(benchmark::kMillisecond);

// The display dialog's "OK": three measurement windows and the three strips refilled.
void BM_DisplayChartsLargestFile(benchmark::State& state) {
    const auto& series = largeFile().series;
    velmor::ChartRequest request;
    using velmor::SensorQuantity;
    request.quantities = {SensorQuantity{velmor::Quantity::RadonActivity, 0},
                          SensorQuantity{velmor::Quantity::Temperature, 0},
                          SensorQuantity{velmor::Quantity::Humidity, 0}};
    request.smoothing = {10, 10, 10};
    request.stripQuantities = {velmor::Quantity::Pump, velmor::Quantity::Alarm1, velmor::Quantity::Power};
    request.range = {series.firstMeasurementTime, series.lastMeasurementTime};
    velmor::DisplayState display;
    display.peakFilter = true;
    for (auto _ : state) {
        auto contents = velmor::displayCharts(series, request, display);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_DisplayChartsLargestFile)->Unit(benchmark::kMillisecond);

} // namespace
