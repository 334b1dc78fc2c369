// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic behind the cursor, the scroll, the zoom, the undo-zoom and the scale dialog: which point the
// cursor designates, and which time range every chart then shows.

#include "base/datetime.hpp"
#include "display/display_state.hpp"
#include "files/measurement_data.hpp"

#include <cstddef>
#include <optional>
#include <span>

namespace velmor {

struct TimeRange {
    DateTime minimum = 0;
    DateTime maximum = 0;
};

// How the time axis labels its ticks for the range shown: the day and month with the time for a short range
// within one year; with the year too when the range crosses a new year; the date with its year alone when it
// exceeds a few weeks, where the time of day tells nothing.
enum class TimeLabels { DayAndTime, DateAndTime, Date };
inline constexpr double kDatesOnlyBeyondDays = 21;
TimeLabels timeLabelsFor(TimeRange shown) noexcept;

// The point the cursor at time t designates: the last point before t, the first point when none is before
// it; nothing for a series without points.
std::optional<std::size_t> cursorPointIndex(std::span<const DateTime> pointTimes, DateTime t);

// The measurement behind point k of a measurement series: (firstShownGroup + k) x cumulation.
std::size_t cursorMeasurement(const DisplayState& state, std::size_t point) noexcept;

// The warning of the cursor: measurement m was taken without mains power (the "Power" flag is 0) by a probe
// set to mains-controlled operation (master field 22 is "1"). False for a measurement the series lacks.
bool powerWarning(const MeasurementData& data, std::size_t measurement);

// After a scroll: the new range, snapped back inside the display range with the span kept.
TimeRange scrollRange(const DisplayState& state, TimeRange moved);

// After a rectangle zoom: the new range cut at the display end (not at its start); its width becomes the
// span later scrolls keep.
TimeRange zoomRange(DisplayState& state, TimeRange zoomed);

// Undo zoom: the span is the whole display range again (the charts return to automatic ranges).
void restoreFullSpan(DisplayState& state);

// The scale dialog's values once converted.
struct ScaleValues {
    double verticalMinimum = 0;
    double verticalMaximum = 0;
    TimeRange time;
};

enum class ScaleOutcome {
    Applied,              // vertical range on the clicked chart, time range on every shown chart
    VerticalRangeRefused, // minimum not below maximum: nothing changes
    TimeRangeRefused,     // time minimum after its maximum: the vertical range applies, the time range not
};

struct ScaleDecision {
    ScaleOutcome outcome = ScaleOutcome::Applied;
    TimeRange time; // the time range to apply, cut to the display range
};

// Decides what the scale dialog applies and sets the span; the cursor is enabled again whatever the outcome.
ScaleDecision decideScale(DisplayState& state, const ScaleValues& values);

} // namespace velmor
