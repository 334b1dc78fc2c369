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
        if (velmor::LoadMeasurementFile(VELMOR_LARGE_SAMPLE, loaded) != velmor::LoadResult::Loaded)
            throw std::runtime_error("cannot load " VELMOR_LARGE_SAMPLE);
        return loaded;
    }();
    return data;
}

// One quantity, smoothing 10, peak filter on, no cumulation: the heaviest single series.
void BM_DrawSerieLargestFile(benchmark::State& state) {
    const auto& series = largeFile().series;
    const velmor::SerieSettings settings{
        1, 10, true, velmor::kPeakFactor, series.FirstMeasurementTime, series.LastMeasurementTime};
    for (auto _ : state) {
        auto serie =
            velmor::DrawSerie(series.values(velmor::QtyRadonActivity, 0), series.MeasurementTimes, settings);
        benchmark::DoNotOptimize(serie);
    }
    state.counters["points"] = static_cast<double>(series.length());
}
BENCHMARK(BM_DrawSerieLargestFile)->Unit(benchmark::kMillisecond);

// The display dialog's "OK": three measurement windows and the three strips refilled.
void BM_DisplayChartsLargestFile(benchmark::State& state) {
    const auto& series = largeFile().series;
    velmor::ChartRequest request;
    request.quantities = {velmor::QtyRadonActivity, velmor::QtyTemperature, velmor::QtyHumidity};
    request.smoothing = {10, 10, 10};
    request.stripQuantities = {velmor::QtyPump, velmor::QtyAlarm1, velmor::QtyPower};
    request.range = {series.FirstMeasurementTime, series.LastMeasurementTime};
    velmor::DisplayState display;
    display.PeakFilter = true;
    for (auto _ : state) {
        auto contents = velmor::DisplayCharts(series, request, display);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_DisplayChartsLargestFile)->Unit(benchmark::kMillisecond);

} // namespace
