// SPDX-License-Identifier: GPL-3.0-or-later
// Measurement files at the largest size a probe can report (65,535 records, 4 sensors) and a tenth of it:
// load, export and dump conversion each within 100 ms, time linear in the records, and a load's peak memory
// at most twice the series' own size.

#include "allocation_tracking.hpp"
#include "data/labels.hpp"
#include "files/dump_conversion.hpp"
#include "files/export.hpp"
#include "files/measurement_loader.hpp"
#include "link/simulated_records.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>

namespace velmor {
namespace {

// Every sample and output file is written under this directory. Sample names carry the record
// count, so the two sizes keep separate inputs; the export and conversion outputs have one fixed
// name each and are overwritten on every iteration.
const std::filesystem::path kDirectory = VELMOR_BENCH_DIR;

// Holds what BM_ConvertDump needs to redo the conversion: the raw dump, the probe data (header,
// PIC version, record count) given to convertDump, and the measurement file it produced, which the
// load and export benchmarks read.
struct Sample {
    std::filesystem::path dump;
    std::filesystem::path measurements;
    MeasurementData probe;
};

// Made once per record count: the dump of a simulated 4-sensor probe and its measurement file.
const Sample& sample(int records) {
    // The map is keyed by record count. try_emplace default-constructs an entry only when it is
    // absent, so later runs of the same Arg reuse the files. std::map references stay valid across
    // later insertions, so the returned reference outlives the next call.
    static std::map<int, Sample> samples;
    auto [it, fresh] = samples.try_emplace(records);
    Sample& s = it->second;
    if (fresh) {
        SimulationProfile profile;
        profile.sensorCount = 4;
        profile.periodMinutes = 10;
        profile.start = *encodeDateTime(2025, 3, 1, 0, 0, 0);
        // One alarm episode, a third of the way in and 50 records long. For 65535 records it
        // covers records 21845 to 21895; for 6553 it covers 2184 to 2234.
        profile.alarmEpisodes = {{records / 3, records / 3 + 50}};
        s.probe.header = simulatedHeader(profile);
        s.probe.picVersion = "2.7";
        s.probe.measurementCount = records;
        SimulatedRecords simulation(profile);
        std::vector<std::uint8_t> bytes;
        for (int k = 0; k < records; ++k)
            simulation.appendRecord(k, bytes);
        s.dump = kDirectory / ("bench-" + std::to_string(records) + ".tmp");
        s.measurements = kDirectory / ("bench-" + std::to_string(records) + ".mra");
        // The temporary stream is flushed and closed at the end of this statement, before
        // convertDump reads the dump.
        std::ofstream(s.dump, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Converted once here so the load and export benchmarks have a measurement file. The
        // result is not checked.
        convertDump(s.dump, s.measurements, s.probe, Labels::english());
    }
    return s;
}

void BM_LoadMeasurementFile(benchmark::State& state) {
    const Sample& s = sample(static_cast<int>(state.range(0)));
    MeasurementData data;
    std::size_t peak = 0;
    for (auto _ : state) {
        // The series is emptied before every load so each load starts from nothing, and the peak
        // counts only what this load allocates.
        data.series.clearSeries();
        bench::resetPeakAllocation();
        const std::size_t before = bench::currentAllocation();
        benchmark::DoNotOptimize(velmor::loadMeasurementFile(s.measurements, data));
        // Bytes the load added at its highest point. For example, 3 MB live before and a peak of 9
        // MB give 6 MB. Only the last iteration's value is reported.
        peak = bench::peakAllocation() - before;
    }
    state.counters["records"] = static_cast<double>(data.measurementCount);
    // The ratio the header limits to 2: peak growth divided by the loaded series' own byte size.
    state.counters["peak_over_series"] =
        static_cast<double>(peak) / static_cast<double>(data.series.byteSize());
    // The file size counts once per iteration and is divided by the elapsed time, giving bytes per
    // second with 1024-based prefixes.
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(std::filesystem::file_size(s.measurements)),
                           benchmark::Counter::kIsIterationInvariantRate, benchmark::Counter::kIs1024);
    // With oN, the two record counts are fitted to a linear time curve.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadMeasurementFile)
    ->Arg(6553)
    ->Arg(65535)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ExportMeasurements(benchmark::State& state) {
    const Sample& s = sample(static_cast<int>(state.range(0)));
    // The same MeasurementData is handed to every export, unlike the load benchmark, which clears
    // its series first.
    MeasurementData data;
    const auto out = kDirectory / "bench-export.xls";
    for (auto _ : state)
        benchmark::DoNotOptimize(velmor::exportMeasurements(s.measurements, out, data, Labels::english()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExportMeasurements)
    ->Arg(6553)
    ->Arg(65535)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ConvertDump(benchmark::State& state) {
    const Sample& s = sample(static_cast<int>(state.range(0)));
    // A separate output, so the sample's own measurement file stays as the other benchmarks expect
    // it.
    const auto out = kDirectory / "bench-converted.mra";
    for (auto _ : state)
        benchmark::DoNotOptimize(velmor::convertDump(s.dump, out, s.probe, Labels::english()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertDump)->Arg(6553)->Arg(65535)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
} // namespace velmor
