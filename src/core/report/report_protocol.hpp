// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement protocols a report is checked against: a minimum uninterrupted duration after an initial
// exclusion, and what the period actually offers.

#include "base/datetime.hpp"
#include "files/measurement_data.hpp"

#include <optional>
#include <string_view>

namespace velmor {

enum class ReportProtocol {
    ShortTerm, // 48 h after the first 4 h are left out (the probe and the room settle)
    LongTerm,  // 60 days
    None,
};

struct ProtocolRule {
    double minimumHours = 0;
    double excludedHours = 0;
};
ProtocolRule protocolRule(ReportProtocol protocol) noexcept;
// "short-term", "long-term", "none" and back; nothing for another text.
std::string_view protocolName(ReportProtocol protocol) noexcept;
std::optional<ReportProtocol> protocolNamed(std::string_view name) noexcept;

// A gap between records longer than this many periods is an interruption.
inline constexpr double kInterruptionPeriods = 1.5;

// The integration period the records were taken at, in minutes: the header's, else the first record's; 0
// when neither is known.
double nominalPeriodMinutes(const MeasurementData& data);

enum class ProtocolVerdict {
    Met,
    NoRecord,    // no counting record after the exclusion
    TooShort,    // the records after the exclusion span less than the minimum
    Interrupted, // long enough in all, but no uninterrupted stretch reaches the minimum
};

struct ProtocolCheck {
    ReportProtocol protocol = ReportProtocol::None;
    ProtocolVerdict verdict = ProtocolVerdict::NoRecord;
    bool met() const noexcept { return verdict == ProtocolVerdict::Met; }
    DateTime usedStart = 0;   // the period's start moved past the exclusion
    double longestRunHours = 0; // counting time of the longest uninterrupted stretch after the exclusion
    double countedHours = 0;    // counting time of every record after the exclusion
};

// Records at times start <= t <= end with a period above 0 count; their counting time is their period.
ProtocolCheck checkProtocol(const MeasurementData& data, ReportProtocol protocol, DateTime start, DateTime end);

} // namespace velmor
