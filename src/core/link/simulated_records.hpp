// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Realistic probe records made up from a few physical models: radon with a daily cycle and alarm episodes,
// temperature, humidity and pressure that drift with the day, a slowly discharging battery. The simulated
// probe stores them, and the sample generator turns them into demo and benchmark files.

#include "base/datetime.hpp"
#include "data/header_values.hpp"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace velmor {

struct SimulationProfile {
    int sensorCount = 1;
    int periodMinutes = 15;
    DateTime start = 0;
    std::uint32_t seed = 1;
    // Periods of raised radon, as [first, last] record indexes.
    std::vector<std::pair<int, int>> alarmEpisodes;
};

// A plausible header for a probe of that profile: identity, period, alarm thresholds and the calibration
// coefficients the raw readings below are made for.
HeaderValues simulatedHeader(const SimulationProfile& profile);

class SimulatedRecords {
public:
    explicit SimulatedRecords(SimulationProfile profile);

    // Bytes of one record: the master block then one block per sensor, 16 bytes each.
    std::size_t recordSize() const noexcept;
    // Appends record `index` (records must be asked for in order, from 0).
    void appendRecord(int index, std::vector<std::uint8_t>& out);

    static constexpr int kAlarmThreshold1 = 300;
    static constexpr int kAlarmThreshold2 = 1000;
    static constexpr int kAlarmThreshold3 = 3000;

private:
    SimulationProfile profile_;
    std::mt19937 random_;
    double battery_ = 7.4;
};

} // namespace velmor
