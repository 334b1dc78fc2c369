// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/data_quality.hpp"

#include "base/numbers.hpp"
#include "report/report_protocol.hpp"

#include <algorithm>
#include <array>

namespace velmor {

namespace {

// flagKindName indexes this array by the FlagKind value, so the names must follow the enumerators'
// order.
constexpr std::array<std::string_view, 9> kFlagNames = {
    "interruption", "records_left_out", "non_positive_interval", "low_battery", "power_lost",
    "alarm_1",      "alarm_2",          "alarm_3",               "maintenance_overdue"};

// Consecutive records of the period for which `set` holds, as one flag each.
template <typename Predicate>
void addSpans(std::vector<QualityFlag>& flags, FlagKind kind, const std::vector<std::size_t>& records,
              const MeasurementSeries& series, Predicate set) {
    // The span being built; it is empty between runs of records for which the predicate holds.
    std::optional<QualityFlag> open;
    for (std::size_t j : records) {
        if (set(j)) {
            if (!open)
                open = QualityFlag{kind, series.measurementTimes[j], series.measurementTimes[j], 0};
            open->to = series.measurementTimes[j];
            ++open->count;
        } else if (open) {
            flags.push_back(*open);
            open.reset();
        }
    }
    if (open)
        flags.push_back(*open);
}

} // namespace

std::string_view flagKindName(FlagKind kind) noexcept {
    return kFlagNames[static_cast<std::size_t>(kind)];
}

std::optional<DateTime> maintenanceOverdueFrom(const HeaderValues& header) {
    // The "mm/yyyy" field gets the day 01 prepared, so "04/2008" is read as 1 April 2008.
    const auto month = parseDateTime("01/" + header[master::kNextMaintenance], kDatePattern);
    if (!month)
        return std::nullopt;
    const CivilDateTime civil = decodeDateTime(*month);
    // December rolls over to the next year: "12/2008" gives 1 January 2009.
    return civil.month == 12 ? encodeDateTime(civil.year + 1, 1, 1) : encodeDateTime(civil.year, civil.month + 1, 1);
}

std::vector<QualityFlag> findQualityFlags(const MeasurementData& data, DateTime start, DateTime end) {
    const MeasurementSeries& series = data.series;
    std::vector<std::size_t> records;
    for (std::size_t j = 0; j < series.length(); ++j)
        if (series.measurementTimes[j] >= start && series.measurementTimes[j] <= end)
            records.push_back(j);

    std::vector<QualityFlag> flags;
    // DateTime counts days, so minutes are divided by 1440. A 60-minute period gives a gap of
    // kInterruptionPeriods × 60 / 1440 days.
    const double gapDays = kInterruptionPeriods * nominalPeriodMinutes(data) / 1440;
    // Starting at the period's start flags a late first record. With no records at all, the test
    // below can flag the whole period.
    DateTime previous = start;
    for (std::size_t j : records) {
        if (series.measurementTimes[j] - previous > gapDays)
            flags.push_back({FlagKind::Interruption, previous, series.measurementTimes[j], 0});
        // std::max keeps previous from moving back when a record is dated before the one before
        // it.
        previous = std::max(previous, series.measurementTimes[j]);
    }
    if (gapDays > 0 && end - previous > gapDays)
        flags.push_back({FlagKind::Interruption, previous, end, 0});

    // These records have no time, so the flag carries only their count.
    if (data.loadReport.undatedRecords > 0)
        flags.push_back({FlagKind::RecordsLeftOut, std::nullopt, std::nullopt, data.loadReport.undatedRecords});
    // Checked only when there is one interval per record; otherwise the index could fall outside
    // periodMinutes.
    if (series.periodMinutes.size() == series.length())
        addSpans(flags, FlagKind::NonPositiveInterval, records, series,
                 [&](std::size_t j) { return series.periodMinutes[j] <= 0; });

    auto bitSet = [&](Quantity quantity) {
        const auto& values = series.values(quantity, 0);
        // A series shorter than the records counts as not set beyond its end.
        return [&values](std::size_t j) { return j < values.size() && values[j] != 0; };
    };
    addSpans(flags, FlagKind::LowBattery, records, series, bitSet(Quantity::LowBattery));
    // The power bit means a supply is there: it counts as lost only where it had been present.
    const auto& power = series.values(Quantity::Power, 0);
    bool hadPower = false;
    std::vector<bool> lost(series.length(), false);
    // Trace: for power 1, 0, 0, 1, records 2 and 3 are lost and records 1 and 4 are not. Leading
    // zeros never count as lost, and records past the power series stay false.
    for (std::size_t j = 0; j < std::min(power.size(), series.length()); ++j) {
        lost[j] = hadPower && power[j] == 0;
        if (power[j] != 0)
            hadPower = true;
        else if (!lost[j])
            hadPower = false;
    }
    addSpans(flags, FlagKind::PowerLost, records, series, [&](std::size_t j) { return lost[j]; });
    addSpans(flags, FlagKind::Alarm1, records, series, bitSet(Quantity::Alarm1));
    addSpans(flags, FlagKind::Alarm2, records, series, bitSet(Quantity::Alarm2));
    addSpans(flags, FlagKind::Alarm3, records, series, bitSet(Quantity::Alarm3));

    // The flag runs from the first overdue day to the period's end, and only when the period
    // reaches that day.
    if (const auto overdue = maintenanceOverdueFrom(data.header); overdue && end >= *overdue)
        flags.push_back({FlagKind::MaintenanceOverdue, *overdue, end, 0});
    return flags;
}

std::vector<FlagBits> flagsPerRecord(const std::vector<QualityFlag>& flags, const MeasurementSeries& series) {
    const auto& times = series.measurementTimes;
    std::vector<FlagBits> bits(times.size(), 0);
    for (const QualityFlag& flag : flags) {
        // Records left out have no time, and the maintenance concerns no record, so both are
        // skipped.
        if (!flag.from || flag.kind == FlagKind::MaintenanceOverdue)
            continue;
        // Times are in order in a file without intervals that are not positive; a search is enough then, and
        // a span is marked on every record it holds.
        const DateTime from = flag.kind == FlagKind::Interruption ? *flag.to : *flag.from;
        // lower_bound finds the first record at or after the flag's start.
        auto first = std::lower_bound(times.begin(), times.end(), from);
        for (auto it = first; it != times.end() && *it <= *flag.to; ++it)
            bits[static_cast<std::size_t>(it - times.begin())] |= flagBit(flag.kind);
    }
    return bits;
}

} // namespace velmor
