#include "display/display_charts.hpp"

#include "display/series_processing.hpp"

namespace velmor {

namespace {
bool isQuantity(int quantity) {
    return quantity >= 1 && quantity <= QuantityCount;
}
} // namespace

ChartContents DisplayCharts(const MeasurementSeries& series, const ChartRequest& request,
                            DisplayState& state) {
    state.DisplayStart = request.range.start;
    state.DisplayEnd = request.range.end;
    state.DisplaySpan = state.DisplayEnd - state.DisplayStart;
    state.ActivityStart = state.DisplayStart;
    state.ActivityEnd = state.DisplayEnd;

    ChartContents contents;
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        if (!state.WindowVisible[n])
            continue;
        const int quantity = request.quantities[n - 1];
        state.WindowQuantity[n] = isQuantity(quantity) ? quantity : 0;
        if (!isQuantity(quantity))
            continue;
        const SerieSettings settings{state.Cumulation, request.smoothing[n - 1], state.PeakFilter,
                                     state.PeakFactor, state.DisplayStart,       state.DisplayEnd};
        PlottedSerie serie = DrawSerie(series.values(quantity, 0), series.MeasurementTimes, settings);
        if (serie.firstShownGroup)
            state.FirstShownGroup = *serie.firstShownGroup;
        contents.windows[n - 1] = std::move(serie.points);
    }
    if (state.WindowVisible[kControlWindow])
        for (int m = 0; m < kStrips; ++m)
            if (isQuantity(request.stripQuantities[m]))
                contents.strips[m] = DrawArea(series.values(request.stripQuantities[m], 0),
                                              series.MeasurementTimes, state.DisplayStart, state.DisplayEnd);
    return contents;
}

} // namespace velmor
