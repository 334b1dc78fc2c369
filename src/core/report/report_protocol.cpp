// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_protocol.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <array>

namespace velmor {

namespace {
constexpr double kMinutesPerDay = 1440;
// Indexed by the enum's value, so its order must follow ReportProtocol's.
constexpr std::array<std::string_view, 3> kProtocolNames = {"short-term", "long-term", "none"};
} // namespace

ProtocolRule protocolRule(ReportProtocol protocol) noexcept {
    switch (protocol) {
    case ReportProtocol::ShortTerm:
        return {48, 4};
    case ReportProtocol::LongTerm:
        // 60 days in hours, with nothing excluded.
        return {60 * 24, 0};
    case ReportProtocol::None:
        break;
    }
    // None asks for 0 hours, so any counting record meets it.
    return {0, 0};
}

std::string_view protocolName(ReportProtocol protocol) noexcept {
    return kProtocolNames[static_cast<std::size_t>(protocol)];
}

std::optional<ReportProtocol> protocolNamed(std::string_view name) noexcept {
    for (std::size_t i = 0; i < kProtocolNames.size(); ++i)
        if (kProtocolNames[i] == name)
            return static_cast<ReportProtocol>(i);
    return std::nullopt;
}

double nominalPeriodMinutes(const MeasurementData& data) {
    if (const auto minutes = tryParseInt(data.header[master::kIntegrationTime]); minutes && *minutes > 0)
        return *minutes;
    for (std::int32_t minutes : data.series.periodMinutes)
        if (minutes > 0)
            return minutes;
    return 0;
}

ProtocolCheck checkProtocol(const MeasurementData& data, ReportProtocol protocol, DateTime start, DateTime end) {
    const ProtocolRule rule = protocolRule(protocol);
    ProtocolCheck check;
    check.protocol = protocol;
    // DateTime is counted in days here: the short-term exclusion of 4 h moves the start by 4/24,
    // about 0.167 days.
    check.usedStart = start + rule.excludedHours / 24;
    // At a 60-minute period the allowed gap is 1.5 × 60 / 1440 = 0.0625 days (90 minutes). With no
    // known period it is 0, so any two records at different times end a run.
    const double gapDays = kInterruptionPeriods * nominalPeriodMinutes(data) / kMinutesPerDay;
    const auto& times = data.series.measurementTimes;
    const auto& periods = data.series.periodMinutes;
    // Only positions present in both lists are read.
    const std::size_t length = std::min(times.size(), periods.size());
    double runMinutes = 0;
    std::optional<DateTime> previous;
    bool anyRecord = false;
    for (std::size_t j = 0; j < length; ++j) {
        if (times[j] < check.usedStart || times[j] > end || periods[j] <= 0)
            continue;
        anyRecord = true;
        // A gap beyond the limit starts a new run, and that run still counts the record that opens
        // it. Skipped records leave previous unchanged.
        if (previous && times[j] - *previous > gapDays)
            runMinutes = 0;
        previous = times[j];
        runMinutes += periods[j];
        check.countedHours += periods[j] / 60.0;
        check.longestRunHours = std::max(check.longestRunHours, runMinutes / 60);
    }
    // Short-term example: runs of 30 h and 25 h give a longest run of 30 < 48 but a count of 55 ≥
    // 48, so the verdict is Interrupted; 40 h in all would be TooShort.
    if (!anyRecord)
        check.verdict = ProtocolVerdict::NoRecord;
    else if (check.longestRunHours >= rule.minimumHours)
        check.verdict = ProtocolVerdict::Met;
    else
        check.verdict =
            check.countedHours >= rule.minimumHours ? ProtocolVerdict::Interrupted : ProtocolVerdict::TooShort;
    return check;
}

} // namespace velmor
