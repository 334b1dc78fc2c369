// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/chart_navigation.hpp"

#include <algorithm>

namespace velmor {

std::optional<std::size_t> cursorPointIndex(std::span<const DateTime> pointTimes, DateTime t) {
    if (pointTimes.empty())
        return std::nullopt;
    // Needs pointTimes in ascending order. lower_bound finds the first time not before t, so the
    // point one earlier is the last one strictly before t. For times {10, 20, 30}: t = 20 gives
    // index 1 and returns 0, so a point exactly at t is never chosen; t = 5 returns 0; t = 40
    // returns 2.
    const auto notBefore = std::lower_bound(pointTimes.begin(), pointTimes.end(), t);
    const auto index = static_cast<std::size_t>(notBefore - pointTimes.begin());
    return index == 0 ? 0 : index - 1;
}

std::size_t cursorMeasurement(const DisplayState& state, std::size_t point) noexcept {
    // The max calls treat a negative firstShownGroup as 0 and a cumulation below 1 as 1. For
    // example, group 2, point 3 and cumulation 4 give measurement (2 + 3) x 4 = 20.
    return (static_cast<std::size_t>(std::max(state.firstShownGroup, 0)) + point) *
           static_cast<std::size_t>(std::max(state.cumulation, 1));
}

bool powerWarning(const MeasurementData& data, std::size_t measurement) {
    const auto& power = data.series.values(Quantity::Power, 0);
    // The size test comes first and short-circuits, so a measurement past the end of the Power
    // series is never read. The operating mode is compared as text.
    return measurement < power.size() && power[measurement] == 0 &&
           data.header.masterField(master::kOperatingMode) == "1";
}

TimeRange scrollRange(const DisplayState& state, TimeRange moved) {
    // The start check runs first. If the span is wider than the display range, the end check then
    // moves the range again, so the end wins. With display 0 to 10 and span 4, a move to {-2, 2}
    // becomes {0, 4}.
    if (moved.minimum < state.displayStart)
        moved = {state.displayStart, state.displayStart + state.displaySpan};
    if (moved.maximum > state.displayEnd)
        moved = {state.displayEnd - state.displaySpan, state.displayEnd};
    return moved;
}

TimeRange zoomRange(DisplayState& state, TimeRange zoomed) {
    // Only the maximum is cut, so the minimum may stay before displayStart. For example, {5, 14}
    // with display end 10 becomes {5, 10}, and the span becomes 5.
    zoomed.maximum = std::min(zoomed.maximum, state.displayEnd);
    state.displaySpan = zoomed.maximum - zoomed.minimum;
    return zoomed;
}

void restoreFullSpan(DisplayState& state) {
    state.displaySpan = state.displayEnd - state.displayStart;
}

ScaleDecision decideScale(DisplayState& state, const ScaleValues& values) {
    // The cursor is enabled before any early return, so a refused dialog enables it too.
    state.cursorEnabled = true;
    ScaleDecision decision;
    // Returns before the time range or the span is touched, so decision.time stays {0, 0}.
    if (values.verticalMinimum >= values.verticalMaximum) {
        decision.outcome = ScaleOutcome::VerticalRangeRefused;
        return decision;
    }
    // Takes the overlap with the display range. {-5, 20} on display {0, 10} gives {0, 10}, while
    // {12, 15} gives the reversed {12, 10}.
    decision.time = {std::max(values.time.minimum, state.displayStart),
                     std::min(values.time.maximum, state.displayEnd)};
    // A reversed range is refused before the span takes it, so later scrolls keep a sound width.
    if (decision.time.minimum > decision.time.maximum) {
        decision.outcome = ScaleOutcome::TimeRangeRefused;
        return decision;
    }
    // The span changes only when the outcome is Applied.
    state.displaySpan = decision.time.maximum - decision.time.minimum;
    return decision;
}

TimeLabels timeLabelsFor(TimeRange shown) noexcept {
    // A width of exactly 21 does not give Date and falls through to the year test.
    if (shown.maximum - shown.minimum > kDatesOnlyBeyondDays)
        return TimeLabels::Date;
    const auto year = [](DateTime time) { return decodeDateTime(time).year; };
    return year(shown.minimum) != year(shown.maximum) ? TimeLabels::DateAndTime : TimeLabels::DayAndTime;
}

} // namespace velmor
