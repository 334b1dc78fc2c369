// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart windows share: which windows are shown, what they draw, the display range, the cumulation
// and the activity period. One object, owned by the main window and handed to whoever reads or changes it.

#include "base/datetime.hpp"
#include "data/quantity.hpp"

#include <array>
#include <optional>

namespace velmor {

inline constexpr int kMeasurementWindows = 3;
inline constexpr int kControlWindow = 4; // element 4 of windowVisible: the control-data window
inline constexpr int kStrips = 3;
// Factor of the peak filter: a value above this many times both neighbours is a peak.
inline constexpr int kPeakFactor = 3;

// A quantity as one sensor measured it: the windows' lists offer each of a sensor's quantities, so a
// quantity measured by several sensors is offered once per sensor.
struct SensorQuantity {
    Quantity quantity = Quantity::RadonPulses;
    int slot = 0; // sensor slot 0 to 3 of the series (sensor 1 to 4); 0 for the probe's own quantities

    friend bool operator==(const SensorQuantity&, const SensorQuantity&) = default;
};

struct DisplayState {
    // Elements 1 to 4 are used (index 0 stays unused so that the numbers read as the windows' own).
    std::array<bool, 5> windowVisible{false, true, true, true, true};
    // Quantity (and its sensor) drawn in measurement window 1 to 3; none when nothing was drawn there.
    std::array<std::optional<SensorQuantity>, 4> windowQuantity{};
    DateTime displayStart = 0;
    DateTime displayEnd = 0;
    DateTime displaySpan = 0;
    int cumulation = 1;
    int firstShownGroup = 0;
    bool peakFilter = true;
    int peakFactor = kPeakFactor;
    bool cursorEnabled = true;
    DateTime activityStart = 0;
    DateTime activityEnd = 0;
};

} // namespace velmor
