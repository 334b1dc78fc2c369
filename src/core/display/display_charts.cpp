// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/display_charts.hpp"

#include "display/series_processing.hpp"

namespace velmor {

ChartContents displayCharts(const MeasurementSeries& series, const ChartRequest& request,
                            DisplayState& state) {
    // The range is set before the loop because each window's settings read displayStart and
    // displayEnd. The span and the activity period restart as the whole range.
    state.displayStart = request.range.start;
    state.displayEnd = request.range.end;
    state.displaySpan = state.displayEnd - state.displayStart;
    state.activityStart = state.displayStart;
    state.activityEnd = state.displayEnd;

    ChartContents contents;
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        // A hidden window is skipped before windowQuantity is written, so it keeps whatever it
        // drew before.
        if (!state.windowVisible[n])
            continue;
        const std::optional<SensorQuantity> quantity = request.quantities[n - 1];
        // A visible window with no quantity has windowQuantity cleared and keeps empty points.
        state.windowQuantity[n] = quantity;
        if (!quantity)
            continue;
        const SeriesSettings settings{state.cumulation, request.smoothing[n - 1], state.peakFilter,
                                      state.peakFactor, state.displayStart,       state.displayEnd};
        PlottedSeries plotted =
            drawSeries(series.values(quantity->quantity, quantity->slot), series.measurementTimes, settings);
        // Each window that finds a group overwrites firstShownGroup, so the last visible one to
        // find a group decides it.
        if (plotted.firstShownGroup)
            state.firstShownGroup = *plotted.firstShownGroup;
        contents.windows[n - 1] = std::move(plotted.points);
    }
    // Strips are drawn only when the control-data window is shown. They get the range alone, with
    // no cumulation, smoothing or peak filter.
    if (state.windowVisible[kControlWindow])
        for (int m = 0; m < kStrips; ++m)
            if (const std::optional<Quantity> flag = request.stripQuantities[m])
                contents.strips[m] = drawArea(series.values(*flag, 0), series.measurementTimes,
                                              state.displayStart, state.displayEnd);
    return contents;
}

} // namespace velmor
