// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/measurement_report.hpp"

#include "data/configuration_bits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmor {

namespace {

ConditionFigures conditionOver(const MeasurementData& data, Quantity quantity, SensorConfigBit bit,
                               DateTime start, DateTime end) {
    ConditionFigures figures{quantity};
    // Without the sensor-1 configuration bit, the figures stay unmeasured and zero.
    if (!hasBit(static_cast<std::uint32_t>(data.sensorConfigurations[0]), bit))
        return figures;
    const auto& values = data.series.values(quantity, 0);
    const auto& times = data.series.measurementTimes;
    double sum = 0;
    std::size_t count = 0;
    // Starting at ±infinity lets the first value in range set both the minimum and the maximum.
    figures.minimum = std::numeric_limits<double>::infinity();
    figures.maximum = -figures.minimum;
    for (std::size_t j = 0; j < std::min(values.size(), times.size()); ++j) {
        // Records outside the period and values that are not finite are skipped, so they affect
        // neither the mean nor the extremes.
        if (times[j] < start || times[j] > end || !std::isfinite(values[j]))
            continue;
        sum += values[j];
        ++count;
        figures.minimum = std::min(figures.minimum, values[j]);
        figures.maximum = std::max(figures.maximum, values[j]);
    }
    figures.measured = count > 0;
    figures.mean = count > 0 ? sum / static_cast<double>(count) : 0;
    // Without any value, the infinities are replaced by zeros.
    if (!figures.measured)
        figures.minimum = figures.maximum = 0;
    return figures;
}

std::vector<AppendixRow> appendixRows(const MeasurementData& data, DateTime start, DateTime end,
                                      const std::vector<FlagBits>& flags, bool hourly) {
    const MeasurementSeries& s = data.series;
    const auto& radon = s.values(Quantity::RadonActivity, 0);
    const auto& temperature = s.values(Quantity::Temperature, 0);
    const auto& humidity = s.values(Quantity::Humidity, 0);
    std::vector<AppendixRow> rows;
    std::size_t inRow = 0;
    for (std::size_t j = 0; j < s.length(); ++j) {
        const DateTime t = s.measurementTimes[j];
        if (t < start || t > end)
            continue;
        // DateTime counts days, so t × 24 is hours. The 1e-9 keeps a time stored just below a full
        // hour, such as 9.9999999999 h, in hour 10.
        const DateTime hour = std::floor(t * 24 + 1e-9) / 24;
        // Without hourly rows, each record gets its own row. With hourly rows, a new row starts
        // when the record's hour differs from the last row's.
        if (!hourly || rows.empty() || rows.back().time != hour) {
            // Before starting the next hour, the finished row's sums are turned into means over
            // its inRow records. Its flags stay combined with OR.
            if (hourly && !rows.empty()) {
                rows.back().radon /= static_cast<double>(inRow);
                rows.back().temperature /= static_cast<double>(inRow);
                rows.back().humidity /= static_cast<double>(inRow);
            }
            rows.push_back({hourly ? hour : t, 0, 0, 0, 0});
            inRow = 0;
        }
        AppendixRow& row = rows.back();
        row.radon += radon[j];
        row.temperature += temperature[j];
        row.humidity += humidity[j];
        // flags has one entry per record of the series, as flagsPerRecord builds it, so j indexes
        // it directly.
        row.flags |= flags[j];
        ++inRow;
    }
    // The last hourly row is averaged here, because no later record closes it in the loop.
    if (hourly && !rows.empty()) {
        rows.back().radon /= static_cast<double>(inRow);
        rows.back().temperature /= static_cast<double>(inRow);
        rows.back().humidity /= static_cast<double>(inRow);
    }
    return rows;
}

} // namespace

std::string_view referenceDecisionName(ReferenceDecision decision) noexcept {
    // The names follow the ReferenceDecision enumerators' order, because the enum value is the
    // index.
    constexpr std::array<std::string_view, 3> kNames = {"above", "below", "undecided"};
    return kNames[static_cast<std::size_t>(decision)];
}

ReferenceDecision decideAgainstReference(const Iso11929Limits& limits, double level) {
    if (limits.detected) {
        // With level 300, the coverage interval [320, 400] gives Above, [250, 280] gives Below,
        // and [280, 320] gives Undecided.
        if (*limits.coverageLow > level)
            return ReferenceDecision::Above;
        if (*limits.coverageHigh < level)
            return ReferenceDecision::Below;
        return ReferenceDecision::Undecided;
    }
    // Without a detection, a detection limit of 100 against 300 gives Below. A missing detection
    // limit gives Undecided.
    return limits.detectionLimit && *limits.detectionLimit < level ? ReferenceDecision::Below
                                                                    : ReferenceDecision::Undecided;
}

MeasurementReport buildReport(const MeasurementData& data, const ReportRequest& request) {
    MeasurementReport report;
    report.request = request;
    const HeaderValues& header = data.header;
    report.probeNumber = header[master::kProbeNumber];
    report.firmware = data.picVersion;
    report.sensorCount = data.sensorCount;
    report.radonCoefficient = header.field(1, sensor::kRadonCoefficient);
    report.latestMaintenance = header[master::kLatestMaintenance];
    report.nextMaintenance = header[master::kNextMaintenance];

    // The protocol check sets usedStart, which may fall after request.start once its exclusion
    // applies. The figures below start there.
    report.protocol = checkProtocol(data, request.protocol, request.start, request.end);
    const DateTime used = report.protocol.usedStart;
    const auto& times = data.series.measurementTimes;
    const auto& periods = data.series.periodMinutes;
    // Only records in the used part of the period with a positive interval count.
    for (std::size_t j = 0; j < std::min(times.size(), periods.size()); ++j)
        if (times[j] >= used && times[j] <= request.end && periods[j] > 0)
            ++report.recordsUsed;
    report.iso = iso11929ForPeriod(data, used, request.end, 0, request.calibrationUncertainty);
    // A decision is made only when the limits could be computed; otherwise it stays empty.
    if (report.iso.limits)
        report.decision = decideAgainstReference(*report.iso.limits, request.referenceLevel);

    report.conditions = {
        conditionOver(data, Quantity::Temperature, SensorConfigBit::Temperature, used, request.end),
        conditionOver(data, Quantity::Humidity, SensorConfigBit::Humidity, used, request.end),
        conditionOver(data, Quantity::Pressure, SensorConfigBit::Pressure, used, request.end)};
    // The flags and the appendix cover the whole requested period from request.start, not only the
    // part used for the result.
    report.flags = findQualityFlags(data, request.start, request.end);
    // Hourly rows are used when the nominal period is under an hour.
    report.appendixHourly = nominalPeriodMinutes(data) < 60;
    report.appendix = appendixRows(data, request.start, request.end, flagsPerRecord(report.flags, data.series),
                                   report.appendixHourly);
    return report;
}

} // namespace velmor
