// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/display_choice.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/colour_ref.hpp"
#include "base/numbers.hpp"
#include "display/display_charts.hpp"

namespace velmor {

namespace {
// The entry at a saved position; none beyond the list built for this file.
template <typename Entry>
const Entry* atPosition(const std::vector<Entry>& list, int position) {
    // Returns null for a negative position, such as -1 from a list with nothing selected, or for
    // one past the end. For example, position 5 in a 3-entry list gives nullptr.
    return position >= 0 && static_cast<std::size_t>(position) < list.size()
               ? &list[static_cast<std::size_t>(position)]
               : nullptr;
}
} // namespace

// Slices the quantity names from the slot quantitySlot gives for Connect through to the last name.
std::vector<std::string> stripNames(const Labels& labels) {
    return {labels.quantityNames.begin() + quantitySlot(Quantity::Connect), labels.quantityNames.end()};
}

// Passes no selection, the reset flag set, the file's first and last measurement times, and an
// empty current range.
RangeFields wholeFileRange(const MeasurementData& data) {
    return shownRangeFields(false, true, data.series.firstMeasurementTime, data.series.lastMeasurementTime,
                            {});
}

// The display range is resolved before any state is touched, so an invalid date throws while the
// area and data are still as they were. The sensor-0 radon pulse count is the number of
// measurements that cumulation and smoothing are cut against.
DisplayConfig applyDisplayChoice(ChartArea& area, MeasurementData& data, const DisplayChoice& choice,
                                 const std::vector<QuantityEntry>& list, const Labels& labels) {
    const MeasurementSeries& series = data.series;
    const DisplayRange range =
        resolveDisplayRange(choice.range, series.firstMeasurementTime, series.lastMeasurementTime);
    const std::size_t measurements = series.values(Quantity::RadonPulses, 0).size();

    DisplayConfig cut = choice.config;
    DisplayState& state = area.displayState();
    data.selectionReset = false;
    // Dialog windows 1 to 4 map to windowVisible[1..4]; windowVisible[0] is left as it was.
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
        // A curve position that is off the list gives an empty name. The request's quantity stays
        // at its default, but the smoothing is still set.
        const QuantityEntry* entry = atPosition(list, cut.curves[n]);
        texts.quantityNames[n] = entry ? QString::fromStdString(entry->name) : QString();
        texts.smoothing[n] = width;
        texts.colours[n] = fromColourRef(cut.colours[n]);
        if (entry)
            request.quantities[n] = entry->series;
        request.smoothing[n] = width;
    }
    for (int m = 0; m < kStrips; ++m) {
        const std::string* name = atPosition(strips, cut.stripCurves[m]);
        texts.stripNames[m] = name ? QString::fromStdString(*name) : QString();
        texts.stripColours[m] = fromColourRef(cut.stripColours[m]);
        // The strip's position is an offset from Connect. For example, position 2 requests the
        // quantity whose number is Connect's plus 2.
        if (name) // the strips' list runs from "Connect" to "Power" in quantity order
            request.stripQuantities[m] =
                static_cast<Quantity>(quantityNumber(Quantity::Connect) + cut.stripCurves[m]);
    }
    // Texts come first, then layout, then contents: the charts are refilled into the geometry just
    // laid out.
    area.setTexts(texts);
    area.layOut();
    area.setContents(displayCharts(series, request, state));
    return cut;
}

} // namespace velmor
