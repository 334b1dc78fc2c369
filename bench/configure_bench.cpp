// SPDX-License-Identifier: GPL-3.0-or-later
// A whole initialisation of the simulated probe at a real probe's pace: "Keep" (version, counter, record
// count, header), then stop, parameter erase, write, read-back, memory erase and start. The streams run at
// 64,000 bytes a second and every quiet interval is waited out on the real clock; only the erase delays the
// probe itself imposes are left out (target: under 2 s). The pump records the longest stretch without event
// processing, which is how long the program would not repaint.

#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "link/simulated_probe.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/probe_clock.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace velmor;

namespace {

class SilentUi final : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};

class GapPump final : public EventPump {
public:
    void processEvents() override {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    void restart() {
        last = std::chrono::steady_clock::now();
        longest = {};
    }
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longest{};
};

void BM_InitializeAtProbePace(benchmark::State& state) {
    SystemClock clock;
    GapPump pump;
    SilentUi ui;
    SimulatedProbe::Options options;
    options.bytesPerSecond = 64000;
    options.headerEraseDelay = Milliseconds(0);
    options.memoryEraseDelay = Milliseconds(0);
    const int sensors = static_cast<int>(state.range(0));
    double longestGapMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SimulatedProbe probe(clock, SimulatedProbeState::demo(clock.localNow(), sensors), options);
        ProbeLink link(probe, clock, pump);
        pump.restart();
        state.ResumeTiming();
        auto read = prepareInitialization(link, ui, std::nullopt, clock.localNow(), HeaderValues{});
        const InitializeOutcome outcome =
            initializeProbe({link, ui, read.value().header, Labels::english(), nullptr, false});
        if (outcome != InitializeOutcome::Initialized)
            state.SkipWithError("the initialisation failed");
        longestGapMs =
            std::max(longestGapMs, std::chrono::duration<double, std::milli>(pump.longest).count());
    }
    state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_InitializeAtProbePace)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
