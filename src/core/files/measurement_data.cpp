// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/measurement_data.hpp"

namespace velmor {

// shrink_to_fit also releases the memory, not only the lengths, so a large earlier file does not
// stay held.
void MeasurementSeries::clearSeries() {
    measurementTimes.clear();
    measurementTimes.shrink_to_fit();
    for (auto& counts : radonCounts) {
        counts.clear();
        counts.shrink_to_fit();
    }
    periodMinutes.clear();
    periodMinutes.shrink_to_fit();
    for (auto& array : values_) {
        array.clear();
        array.shrink_to_fit();
    }
}

// Every array grows together, which keeps the common length that length() reads from
// measurementTimes.
void MeasurementSeries::growSeries() {
    measurementTimes.push_back(0.0);
    for (auto& counts : radonCounts)
        counts.push_back(0);
    periodMinutes.push_back(0);
    for (auto& array : values_)
        array.push_back(0.0);
}

void MeasurementSeries::reserve(std::size_t records) {
    measurementTimes.reserve(records);
    for (auto& counts : radonCounts)
        counts.reserve(records);
    periodMinutes.reserve(records);
    for (auto& array : values_)
        array.reserve(records);
}

// This counts elements, not capacity. For example, 1000 records give (values_.size()+1)*8000 bytes
// of doubles plus 5*1000*4 = 20000 bytes of counts and periods.
std::size_t MeasurementSeries::byteSize() const noexcept {
    return (values_.size() + 1) * measurementTimes.size() * sizeof(double) +
           (radonCounts.size() + 1) * periodMinutes.size() * sizeof(std::int32_t);
}

// Each part takes singular or plural wording, and the two parts are joined with "; ".
std::string LoadReport::notice() const {
    std::string text;
    if (undatedRecords > 0)
        text = std::to_string(undatedRecords) + (undatedRecords == 1
                                                     ? " record could not be dated and was left out"
                                                     : " records could not be dated and were left out");
    if (nonPositiveIntervals > 0)
        text += (text.empty() ? "" : "; ") + std::to_string(nonPositiveIntervals) +
                (nonPositiveIntervals == 1 ? " interval was not positive (its record counts 0 pulses per hour)"
                                           : " intervals were not positive (their records count 0 pulses per hour)");
    return text;
}

} // namespace velmor
