// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The treatment of one quantity before it is plotted: consecutive measurements averaged in groups
// (cumulation), isolated peaks flattened first (peak filter), the group means smoothed by a centred moving
// mean cut at both ends, and only the groups whose first measurement lies in the display range kept.

#include "base/datetime.hpp"
#include "display/plot_points.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace velmor {

// A smoothing width split around the smoothed group: `before` groups before it and `after` groups after it,
// one more before than after for an even width.
struct SmoothingSplit {
    int before = 0;
    int after = 0;
};
SmoothingSplit splitSmoothing(int width) noexcept;

// L / cumulation rounded to the nearest integer, a half going to the even neighbour.
std::size_t groupCount(std::size_t measurements, int cumulation) noexcept;

// The mean of every group, each value first passed through the peak filter when it is on. The last group
// may reach past the end of the series (L / cumulation rounded up): its mean is taken over the measurements
// that exist, nothing beyond the series is read.
std::vector<double> cumulateGroups(std::span<const double> values, int cumulation, bool peakFilter,
                                   int peakFactor);

// The centred moving mean of the group means, its window cut at both ends of the series.
std::vector<double> smoothGroups(std::span<const double> groupMeans, int width);

struct SeriesSettings {
    int cumulation = 1;
    int smoothing = 1;
    bool peakFilter = true;
    int peakFactor = 3;
    DateTime displayStart = 0;
    DateTime displayEnd = 0;
};

struct PlottedSeries {
    PlotPoints points;
    // Index (from 0) of the group of the first point; nothing when no group time lies in the display range.
    std::optional<int> firstShownGroup;
};

// The points of one measurement series: one per group whose first measurement's time lies in the display
// range, at that time.
PlottedSeries drawSeries(std::span<const double> values, std::span<const DateTime> times,
                         const SeriesSettings& settings);

// The points of one strip: every measurement in the display range, as it is.
PlotPoints drawArea(std::span<const double> values, std::span<const DateTime> times, DateTime displayStart,
                    DateTime displayEnd);

} // namespace velmor
