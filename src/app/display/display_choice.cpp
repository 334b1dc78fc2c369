#include "app/display/display_choice.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/colour_ref.hpp"
#include "base/numbers.hpp"
#include "display/display_charts.hpp"
#include "display/quantity_lists.hpp"

namespace velmor {

namespace {
std::string atPosition(const std::vector<std::string>& list, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < list.size()
               ? list[static_cast<std::size_t>(position)]
               : std::string();
}
} // namespace

std::vector<std::string> StripList(const Labels& labels) {
    return {labels.quantityNames.begin() + (QtyConnect - 1), labels.quantityNames.end()};
}

RangeFields WholeFileRange(const MeasurementData& data) {
    return RangeFieldsOnShow(false, true, data.series.FirstMeasurementTime, data.series.LastMeasurementTime, {});
}

DisplayConfig ApplyDisplayChoice(ChartArea& area, MeasurementData& data, const DisplayChoice& choice,
                                 const std::vector<std::string>& list, const Labels& labels) {
    const MeasurementSeries& series = data.series;
    const DisplayRange range =
        ResolveDisplayRange(choice.range, series.FirstMeasurementTime, series.LastMeasurementTime);
    const std::size_t measurements = series.values(QtyRadonPulses, 0).size();

    DisplayConfig cut = choice.config;
    DisplayState& state = area.displayState();
    data.selectionReset = false;
    for (int n = 1; n <= 4; ++n)
        state.WindowVisible[n] = cut.windows[n - 1];
    state.PeakFilter = cut.peakFilter;
    state.PeakFactor = kPeakFactor;
    // The field rules run here too: a saved text that is no number must not stop the drawing.
    state.Cumulation = CutCumulation(parseInt(CumulationFieldOnExit(cut.cumulation)), measurements);
    cut.cumulation = formatInt(state.Cumulation);

    const std::vector<std::string> strips = StripList(labels);
    ChartTexts texts;
    ChartRequest request;
    request.range = range;
    for (int n = 0; n < kMeasurementWindows; ++n) {
        const int width = CutSmoothing(parseInt(SmoothingFieldOnExit(cut.smoothing[n])), measurements);
        cut.smoothing[n] = formatInt(width);
        const std::string name = atPosition(list, cut.curves[n]);
        texts.quantityNames[n] = QString::fromStdString(name);
        texts.smoothing[n] = width;
        texts.colours[n] = fromColourRef(cut.colours[n]);
        request.quantities[n] = QuantityIndex(name, labels.quantityNames);
        request.smoothing[n] = width;
    }
    for (int m = 0; m < kStrips; ++m) {
        const std::string name = atPosition(strips, cut.stripCurves[m]);
        texts.stripNames[m] = QString::fromStdString(name);
        texts.stripColours[m] = fromColourRef(cut.stripColours[m]);
        request.stripQuantities[m] = QuantityIndex(name, labels.quantityNames);
    }
    area.setTexts(texts);
    area.layOut();
    area.setContents(DisplayCharts(series, request, state));
    return cut;
}

} // namespace velmor
