// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record of a measurement file: its lines of 16 byte values, and what the loader and the export both
// make of them (the time stamp with the period rule, and the converted sensor values).

#include "base/datetime.hpp"
#include "data/conversions.hpp"
#include "data/header_values.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmor {

using RecordBytes = std::array<int, 16>;

// The 16 values after the line's first TAB, each a whole number 0 to 255. Throws ConversionError naming
// the first value that is not one, or the line when it has fewer than 16 values.
RecordBytes parseRecordLine(std::string_view line);

struct MasterValues {
    int recordNumber = 0;
    double battery = 0;
    std::uint32_t status = 0;
};
MasterValues masterValues(const RecordBytes& bytes) noexcept;

// A converted figure that is not a finite number, or too large to be one a probe measured: the header's
// coefficients are absurd (a radon coefficient of 1e308).
enum class FigureFault { None, RadonActivity, Pressure };
inline constexpr double kLargestFigure = 1e15;

struct SensorValues {
    std::int32_t pulseCount = 0; // the raw radon pulses of the period
    std::int64_t pulsesPerHour = 0;
    std::int64_t activity = 0;
    int pluviometer = 0;
    double temperature = 0;
    double pressure = 0;
    double humidity = 0;
    double supply = 0;
    bool shock = false;
    FigureFault fault = FigureFault::None;
};
SensorValues sensorValues(const RecordBytes& bytes, std::int32_t periodMinutes,
                          const SensorCoefficients& k) noexcept;

// Dates records one after the other. The first datable record needs an integer integration time in master
// field 4; every later one rewrites that field with the interval to the record before, in whole minutes.
class RecordDating {
public:
    // The record's time stamp, or nothing when it cannot be dated (and must be passed over).
    std::optional<DateTime> date(const RecordBytes& master, HeaderValues& header);
    // The integration period to convert the record just dated with.
    std::int32_t periodMinutes() const noexcept { return periodMinutes_; }
    bool anyDated() const noexcept { return previous_.has_value(); }
    // Records passed over so far, and records dated at or before the one before them (their rates are 0).
    int undatedRecords() const noexcept { return undated_; }
    int nonPositiveIntervals() const noexcept { return nonPositiveIntervals_; }
    // Whether records were passed over because the integration time in the header is not a whole number.
    bool periodUnreadable() const noexcept { return periodUnreadable_; }

private:
    std::optional<DateTime> previous_;
    std::int32_t periodMinutes_ = 0;
    int undated_ = 0;
    int nonPositiveIntervals_ = 0;
    bool periodUnreadable_ = false;
};

} // namespace velmor
