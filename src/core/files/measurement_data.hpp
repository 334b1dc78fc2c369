// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a measurement file or a probe reading gives the program: the header with its companions, and the
// in-memory series of the 18 quantities.

#include "base/datetime.hpp"
#include "data/header_values.hpp"
#include "data/labels.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

// The series have room for four sensors.
inline constexpr int kSeriesSensorSlots = 4;
// Bytes of one block of a measurement record.
inline constexpr int kRecordLength = 16;

class MeasurementSeries {
public:
    std::vector<DateTime> measurementTimes;
    DateTime firstMeasurementTime = 0;
    DateTime lastMeasurementTime = 0;

    // Per measurement, what the radon conversions started from: the raw pulse count of each sensor slot and
    // the integration period in minutes handed to the conversion. The counting statistics need them; the
    // pulses per hour are rounded.
    std::array<std::vector<std::int32_t>, kSeriesSensorSlots> radonCounts;
    std::vector<std::int32_t> periodMinutes;

    // The values of a quantity for sensor slot 0 to 3 (the probe's own quantities use slot 0).
    std::vector<double>& values(Quantity quantity, int slot) {
        return values_.at(arrayIndex(quantity, slot));
    }
    const std::vector<double>& values(Quantity quantity, int slot) const {
        return values_.at(arrayIndex(quantity, slot));
    }
    // The common length of all 73 arrays.
    std::size_t length() const noexcept { return measurementTimes.size(); }

    void clearSeries();
    // Lengthens every array by one zero element.
    void growSeries();
    void reserve(std::size_t records);
    // Bytes held by the arrays' elements.
    std::size_t byteSize() const noexcept;

private:
    static std::size_t arrayIndex(Quantity quantity, int slot) {
        return quantitySlot(quantity) * kSeriesSensorSlots + static_cast<std::size_t>(slot);
    }
    std::array<std::vector<double>, kQuantityCount * kSeriesSensorSlots> values_;
};

// What the last load or export of a measurement file met besides the records it took.
struct LoadReport {
    int undatedRecords = 0;       // left out: their date, or the integration time to rate them, unreadable
    int nonPositiveIntervals = 0; // dated at or before the record before: 0 pulses per hour and 0 Bq/m3
    std::string invalidReason;    // why the file was found invalid (the loader's InvalidFile), else empty
    bool anyNotice() const noexcept { return undatedRecords > 0 || nonPositiveIntervals > 0; }
    // The one-line notice of the command-line uses (the tool, the render): "3 records could not be dated and
    // were left out; 2 intervals were not positive (...)", or empty.
    std::string notice() const;
};

struct MeasurementData {
    HeaderValues header;
    std::string picVersion;
    int measurementCount = 0; // records reported by the probe, or stored by the last load
    int operatingHours = 0;
    int sensorCount = 0;
    std::array<int, kSeriesSensorSlots> sensorConfigurations{};
    MeasurementSeries series;
    // Tell the display and the activity to reset their periods to the whole file; set by every load.
    bool selectionReset = true;
    bool activityReset = true;
    LoadReport loadReport;
};

} // namespace velmor
