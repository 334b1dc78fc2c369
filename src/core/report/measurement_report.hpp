// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement report of a period: every figure and flag the printed report and its JSON show, computed
// once from the loaded data. The wording and the layout are the callers'.

#include "analysis/iso11929.hpp"
#include "report/data_quality.hpp"
#include "report/report_fields.hpp"
#include "report/report_protocol.hpp"

#include <optional>
#include <string>
#include <vector>

namespace velmor {

inline constexpr double kDefaultReferenceLevel = 300; // Bq/m3
inline constexpr double kBqPerM3PerPciPerLitre = 37;

enum class ReportUnit { BqPerM3, BqPerM3AndPciPerLitre };

struct ReportRequest {
    DateTime start = 0, end = 0;
    ReportProtocol protocol = ReportProtocol::ShortTerm;
    double referenceLevel = kDefaultReferenceLevel; // Bq/m3
    ReportUnit unit = ReportUnit::BqPerM3;
    double calibrationUncertainty = 0; // u_rel(w), a fraction
    ReportFields fields;
    std::string fileName; // as the user knows the file
    std::string sha256;
};

// "above": the lower coverage limit exceeds the level; "below": the upper one is under it, or, when nothing
// was detected, the detection limit is; "undecided" otherwise.
enum class ReferenceDecision { Above, Below, Undecided };
std::string_view referenceDecisionName(ReferenceDecision decision) noexcept;
ReferenceDecision decideAgainstReference(const Iso11929Limits& limits, double level);

// The expanded uncertainty's coverage factor.
inline constexpr double kExpansionFactor = 2;

struct ConditionFigures {
    Quantity quantity = Quantity::Temperature;
    bool measured = false; // the sensor has it and the period holds a value
    double minimum = 0, mean = 0, maximum = 0;
};

struct AppendixRow {
    DateTime time = 0;
    double radon = 0, temperature = 0, humidity = 0;
    FlagBits flags = 0;
};

struct MeasurementReport {
    ReportRequest request;
    // Identification, from the header as it stands (texts that are not numbers are shown as they are).
    std::string probeNumber, firmware, radonCoefficient, latestMaintenance, nextMaintenance;
    int sensorCount = 0;
    // Measurement.
    ProtocolCheck protocol;
    std::size_t recordsUsed = 0; // counting records after the protocol's exclusion
    // Result: ISO 11929 over the records used; `limits` is empty when it cannot be computed (see problem).
    Iso11929Result iso;
    std::optional<ReferenceDecision> decision;
    // Conditions: temperature, humidity, pressure of sensor 1 over the records used.
    std::vector<ConditionFigures> conditions;
    std::vector<QualityFlag> flags;
    // One row per record, or per hour (from the first record's hour) when records are shorter than an hour.
    std::vector<AppendixRow> appendix;
    bool appendixHourly = false;
};

MeasurementReport buildReport(const MeasurementData& data, const ReportRequest& request);

} // namespace velmor
