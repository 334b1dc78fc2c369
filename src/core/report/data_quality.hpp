// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data-quality flags of a period, found from what the measurement file holds: where the records stop,
// what the load could not use, what the probe itself signalled, and a maintenance that was due.

#include "base/datetime.hpp"
#include "files/measurement_data.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace velmor {

enum class FlagKind {
    Interruption,        // more than 1.5 periods without a record (also from the period's start or to its end)
    RecordsLeftOut,      // records the load could not date; where they were is not known
    NonPositiveInterval, // records dated at or before the one before: counted as 0
    LowBattery,          // the probe's low-battery status bit
    PowerLost,           // the power-supply bit fell to 0 after being 1
    Alarm1,
    Alarm2,
    Alarm3,
    MaintenanceOverdue, // the header's next maintenance month had passed when the period ended
};
// "interruption", "records_left_out", ... as the report's JSON names them.
std::string_view flagKindName(FlagKind kind) noexcept;

struct QualityFlag {
    FlagKind kind = FlagKind::Interruption;
    std::optional<DateTime> from, to; // none for records left out
    int count = 0;                    // records concerned (records left out, intervals, flagged records)
};

// The flags in time order of their kind: interruptions first, then the load's, the status bits, the
// maintenance. Records at times start <= t <= end count.
std::vector<QualityFlag> findQualityFlags(const MeasurementData& data, DateTime start, DateTime end);

// The first day of the month after the header's "Next Maintenance" (mm/yyyy): from then the maintenance is
// overdue. Nothing when the field is not such a month.
std::optional<DateTime> maintenanceOverdueFrom(const HeaderValues& header);

// The flags that concern one record, as bits (1 << FlagKind), for the appendix.
using FlagBits = unsigned;
constexpr FlagBits flagBit(FlagKind kind) noexcept {
    return 1u << static_cast<unsigned>(kind);
}
// Per record of the series: the spans' flags on the records they hold, an interruption on the record that
// ends it. The maintenance and the records left out concern no record.
std::vector<FlagBits> flagsPerRecord(const std::vector<QualityFlag>& flags, const MeasurementSeries& series);

} // namespace velmor
