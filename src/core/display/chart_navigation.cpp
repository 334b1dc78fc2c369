#include "display/chart_navigation.hpp"

#include <algorithm>

namespace velmor {

std::optional<std::size_t> CursorPointIndex(std::span<const DateTime> pointTimes, DateTime t) {
    if (pointTimes.empty())
        return std::nullopt;
    const auto notBefore = std::lower_bound(pointTimes.begin(), pointTimes.end(), t);
    const auto index = static_cast<std::size_t>(notBefore - pointTimes.begin());
    return index == 0 ? 0 : index - 1;
}

std::size_t CursorMeasurement(const DisplayState& state, std::size_t point) noexcept {
    return (static_cast<std::size_t>(std::max(state.FirstShownGroup, 0)) + point) *
           static_cast<std::size_t>(std::max(state.Cumulation, 1));
}

bool PowerWarning(const MeasurementData& data, std::size_t measurement) {
    const auto& power = data.series.values(QtyPower, 0);
    return measurement < power.size() && power[measurement] == 0 &&
           data.header.masterField(master::kOperatingMode) == "1";
}

TimeRange ScrollRange(const DisplayState& state, TimeRange moved) {
    if (moved.minimum < state.DisplayStart)
        moved = {state.DisplayStart, state.DisplayStart + state.DisplaySpan};
    if (moved.maximum > state.DisplayEnd)
        moved = {state.DisplayEnd - state.DisplaySpan, state.DisplayEnd};
    return moved;
}

TimeRange ZoomRange(DisplayState& state, TimeRange zoomed) {
    zoomed.maximum = std::min(zoomed.maximum, state.DisplayEnd);
    state.DisplaySpan = zoomed.maximum - zoomed.minimum;
    return zoomed;
}

void UndoZoom(DisplayState& state) {
    state.DisplaySpan = state.DisplayEnd - state.DisplayStart;
}

ScaleDecision ApplyScale(DisplayState& state, const ScaleValues& values) {
    state.CursorEnabled = true;
    ScaleDecision decision;
    if (values.verticalMinimum >= values.verticalMaximum) {
        decision.outcome = ScaleOutcome::VerticalRangeRefused;
        return decision;
    }
    decision.time = {std::max(values.time.minimum, state.DisplayStart),
                     std::min(values.time.maximum, state.DisplayEnd)};
    // A reversed range is refused before the span takes it, so later scrolls keep a sound width.
    if (decision.time.minimum > decision.time.maximum) {
        decision.outcome = ScaleOutcome::TimeRangeRefused;
        return decision;
    }
    state.DisplaySpan = decision.time.maximum - decision.time.minimum;
    return decision;
}

} // namespace velmor
