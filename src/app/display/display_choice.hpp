// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the display dialog's "OK" does with its choices, shared with the headless render: the field rules and
// cuts, the window texts and colours, the layout and the refill of every chart.

#include "display/display_config.hpp"
#include "display/display_fields.hpp"
#include "display/quantity_lists.hpp"
#include "files/measurement_data.hpp"

#include <string>
#include <vector>

namespace velmor {

class ChartArea;

struct DisplayChoice {
    DisplayConfig config;
    RangeFields range;
};

// The names the strips' lists offer, in list order: the status flags from "Connect" to "Power".
std::vector<std::string> stripNames(const Labels& labels);

// Applies the choice to the chart area and the loaded data. `list` is the measurement windows' list for the
// loaded file. Returns the configuration as cut (what the dialog then shows and saves). A selection date
// that is not a valid date throws ConversionError before anything has changed.
DisplayConfig applyDisplayChoice(ChartArea& area, MeasurementData& data, const DisplayChoice& choice,
                                 const std::vector<QuantityEntry>& list, const Labels& labels);

// The range fields of the whole file, as the dialog shows them when "Display All Data" is chosen.
RangeFields wholeFileRange(const MeasurementData& data);

} // namespace velmor
