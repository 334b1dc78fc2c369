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

std::vector<std::string> stripNames(const Labels& labels) {
    return {labels.quantityNames.begin() + quantitySlot(Quantity::Connect), labels.quantityNames.end()};
}

RangeFields wholeFileRange(const MeasurementData& data) {
    return shownRangeFields(false, true, data.series.firstMeasurementTime, data.series.lastMeasurementTime,
                            {});
}

DisplayConfig applyDisplayChoice(ChartArea& area, MeasurementData& data, const DisplayChoice& choice,
                                 const std::vector<std::string>& list, const Labels& labels) {
    const MeasurementSeries& series = data.series;
    const DisplayRange range =
        resolveDisplayRange(choice.range, series.firstMeasurementTime, series.lastMeasurementTime);
    const std::size_t measurements = series.values(Quantity::RadonPulses, 0).size();

    DisplayConfig cut = choice.config;
    DisplayState& state = area.displayState();
    data.selectionReset = false;
    for (int n = 1; n <= 4; ++n)
        state.windowVisible[n] = cut.windows[n - 1];
    state.peakFilter = cut.peakFilter;
    state.peakFactor = kPeakFactor;
    // The field rules run here too: a saved text that is no number must not stop the drawing.
    state.cumulation = cutCumulation(parseInt(clampCumulation(cut.cumulation)), measurements);
    cut.cumulation = formatInt(state.cumulation);

    const std::vector<std::string> strips = stripNames(labels);
    ChartTexts texts;
    ChartRequest request;
    request.range = range;
    for (int n = 0; n < kMeasurementWindows; ++n) {
        const int width = cutSmoothing(parseInt(clampSmoothingWidth(cut.smoothing[n])), measurements);
        cut.smoothing[n] = formatInt(width);
        const std::string name = atPosition(list, cut.curves[n]);
        texts.quantityNames[n] = QString::fromStdString(name);
        texts.smoothing[n] = width;
        texts.colours[n] = fromColourRef(cut.colours[n]);
        request.quantities[n] = quantityNamed(name, labels.quantityNames);
        request.smoothing[n] = width;
    }
    for (int m = 0; m < kStrips; ++m) {
        const std::string name = atPosition(strips, cut.stripCurves[m]);
        texts.stripNames[m] = QString::fromStdString(name);
        texts.stripColours[m] = fromColourRef(cut.stripColours[m]);
        request.stripQuantities[m] = quantityNamed(name, labels.quantityNames);
    }
    area.setTexts(texts);
    area.layOut();
    area.setContents(displayCharts(series, request, state));
    return cut;
}

} // namespace velmor
