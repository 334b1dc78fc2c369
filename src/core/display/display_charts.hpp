// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The refill of the main window's charts once the display dialog's choices are applied: one measurement
// series per shown measurement window and one stair series per strip, and the display state they leave.

#include "display/display_fields.hpp"
#include "display/display_state.hpp"
#include "display/plot_points.hpp"
#include "files/measurement_data.hpp"

#include <array>
#include <optional>

namespace velmor {

struct ChartRequest {
    // Quantity and sensor (the list entry chosen; none for an empty list) and smoothing width of windows 1
    // to 3.
    std::array<std::optional<SensorQuantity>, kMeasurementWindows> quantities{};
    std::array<int, kMeasurementWindows> smoothing{1, 1, 1};
    // Flag quantities of the three strips.
    std::array<std::optional<Quantity>, kStrips> stripQuantities{};
    DisplayRange range;
};

struct ChartContents {
    std::array<PlotPoints, kMeasurementWindows> windows;
    std::array<PlotPoints, kStrips> strips;
};

// Reads windowVisible, the cumulation and the peak filter from the state; sets the display range, its span,
// the activity period, windowQuantity of the shown windows and firstShownGroup (left as it was when no group
// lies in the range). Hidden windows and strips get no points. A window reads the slot of its sensor, the
// strips (the probe's flags) slot 0.
ChartContents displayCharts(const MeasurementSeries& series, const ChartRequest& request,
                            DisplayState& state);

} // namespace velmor
