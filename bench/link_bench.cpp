// SPDX-License-Identifier: GPL-3.0-or-later
// The memory stream of a full probe (65,535 records, 4 sensors: about 8 MB on the stream) through the
// simulated probe, as fast as it sends. The quiet interval runs on a virtual clock, so the time measured is
// what the program and the simulated probe cost; the probe's share is measured alone for comparison.

#include "files/output_file.hpp"
#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "link/probe_protocol.hpp"
#include "link/simulated_probe.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

using namespace velmor;

namespace {

class VirtualClock final : public Clock {
public:
    Milliseconds elapsed() const override { return now_; }
    void sleepFor(Milliseconds duration) override { now_ += duration; }
    DateTime localNow() const override { return 46000.5 + now_.count() / 86400000.0; }

private:
    Milliseconds now_{0};
};

class SilentUi final : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};

constexpr int kRecords = probe::kMaxRecords;
constexpr int kSensors = 4;

SimulatedProbeState fullProbe(const Clock& clock) {
    SimulatedProbeState state = SimulatedProbeState::demo(clock.localNow(), kSensors, 1, 1);
    state.acquiring = false;
    state.storedRecords = kRecords;
    state.origin = clock.localNow() - kRecords / 1440.0;
    return state;
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::filesystem::path benchDirectory() {
    auto directory =
        std::filesystem::temp_directory_path() / ("velmor-link-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    return directory;
}

// The whole memory transfer: the records, cut from the stream, written into the memory dump as they arrive.
void BM_ReadMemoryFullProbe(benchmark::State& state) {
    VirtualClock clock;
    NoEventPump pump;
    SilentUi ui;
    const auto directory = benchDirectory();
    HeaderValues header;
    header.masterField(master::kSensorNumber) = std::to_string(kSensors);
    const long peakBefore = peakResidentKilobytes();
    for (auto _ : state) {
        state.PauseTiming();
        SimulatedProbe probe(clock, fullProbe(clock));
        ProbeLink link(probe, clock, pump);
        link.connect();
        state.ResumeTiming();
        OutputFile dump(directory / "meas.tmp");
        const MemoryTransfer transfer =
            link.readMemory(header, kRecords, [&dump](std::span<const std::uint8_t> record) {
                dump.write(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
            });
        dump.commit();
        benchmark::DoNotOptimize(transfer.recordsStored);
    }
    state.counters["stream_MB"] =
        (64.0 + kRecords * static_cast<double>(probe::paddedRecordSize(kSensors))) / 1e6;
    state.counters["peak_rss_growth_kB"] = static_cast<double>(peakResidentKilobytes() - peakBefore);
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ReadMemoryFullProbe)->Unit(benchmark::kMillisecond)->Iterations(5);

// The simulated probe alone: the same buffers made and handed over, with nothing done with them.
void BM_SimulatedProbeStreamOnly(benchmark::State& state) {
    VirtualClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        SimulatedProbe probe(clock, fullProbe(clock));
        std::vector<std::uint8_t> buffer(64);
        std::uint64_t bytes = 0;
        probe.setCompletionHandler([&](std::uint8_t endpoint) {
            probe.readData(endpoint, buffer);
            bytes += buffer.size();
        });
        probe.openDevice(0);
        state.ResumeTiming();
        probe.vendorOut(probe::kReadMemory, {});
        probe.startReading(kMemoryEndpoint, 64, 8, 5);
        while (probe.deliverCompletions() > 0) {
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SimulatedProbeStreamOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
