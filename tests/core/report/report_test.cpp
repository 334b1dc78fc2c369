// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/measurement_report.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmor {
namespace {

// Tests the report code on small synthetic series. checkProtocol judges whether the records after
// the start exclusion cover a protocol's minimum uninterrupted duration. buildReport drops the
// same records from the activity and from the conditions. decideAgainstReference compares ISO
// 11929 limits with a reference level, and findQualityFlags lists gaps, status bits, load losses
// and maintenance in a fixed order. Report fields round-trip through a file beside the
// measurements. Every series comes from records, whose times come from hour; adding h/24 shows
// that a DateTime counts days from a fixed midnight.
DateTime hour(double h) {
    return *encodeDateTime(2026, 1, 5) + h / 24;
}

// Hourly records from hour 0 at the given hours, each counting `counts` pulses in 60 minutes; D = 1, C = 0,
// B = 100 h, no humidity compensation; temperature 20 + hour.
MeasurementData records(const std::vector<double>& hours, std::vector<int> counts = {}) {
    MeasurementData data;
    for (int e = 0; e < kWorkingElements; ++e)
        data.header[e] = "0";
    // Sixty minutes here matches the 60-minute period given to each record below.
    data.header[master::kIntegrationTime] = "60";
    data.header[master::kNextMaintenance] = "12/2030";
    data.header.field(1, sensor::kRadonCoefficient) = "1";
    data.header.field(1, sensor::kBackgroundCountTime) = "100";
    data.header.field(1, sensor::kHumidityB3) = "1";
    data.sensorCount = 1;
    data.sensorConfigurations[0] = 1 << 2; // temperature
    auto& s = data.series;
    for (std::size_t j = 0; j < hours.size(); ++j) {
        // Each series array must be grown before index j is written.
        s.growSeries();
        s.measurementTimes[j] = hour(hours[j]);
        // When counts is given, it needs at least one entry per hour.
        s.radonCounts[0][j] = counts.empty() ? 10 : counts[j];
        s.periodMinutes[j] = 60;
        s.values(Quantity::Temperature, 0)[j] = 20 + hours[j];
        s.values(Quantity::Humidity, 0)[j] = 50;
    }
    return data;
}

// Both ends are included, so run(1, 47) gives 47 hours and run(33, 60) gives 28.
std::vector<double> run(double from, double to) {
    std::vector<double> hours;
    for (double h = from; h <= to; ++h)
        hours.push_back(h);
    return hours;
}

TEST(ReportProtocol, MinimumUninterruptedDurationAfterTheExclusion) {
    struct Case {
        const char* what;
        std::vector<double> hours;
        ReportProtocol protocol;
        ProtocolVerdict verdict;
        double longest;
    };
    // The longest run after the gap is hours 33 to 60, which gives the 28 expected below.
    std::vector<double> gapped = run(1, 30);
    for (double h : run(33, 60))
        gapped.push_back(h); // 2 h without a record after hour 30: more than 1.5 periods
    // In the short-term cases, the expected longest run is the last hour less 3 (51 gives 48, 50
    // gives 47), and 48 is the least that is met. In the long-term cases it equals the last hour,
    // and 1440 h is the least that is met.
    const Case cases[] = {
        // The period starts at hour 0; records from hour 4 on count (the period takes both its ends).
        {"47 h in all", run(1, 47), ReportProtocol::ShortTerm, ProtocolVerdict::TooShort, 44},
        {"51 h, 48 from hour 4", run(1, 51), ReportProtocol::ShortTerm, ProtocolVerdict::Met, 48},
        {"50 h, 47 from hour 4", run(1, 50), ReportProtocol::ShortTerm, ProtocolVerdict::TooShort, 47},
        {"58 h with an interruption", gapped, ReportProtocol::ShortTerm, ProtocolVerdict::Interrupted, 28},
        {"60 days less an hour", run(1, 1439), ReportProtocol::LongTerm, ProtocolVerdict::TooShort, 1439},
        {"60 days", run(1, 1440), ReportProtocol::LongTerm, ProtocolVerdict::Met, 1440},
        {"no protocol", run(1, 2), ReportProtocol::None, ProtocolVerdict::Met, 2},
        {"no record", {}, ReportProtocol::None, ProtocolVerdict::NoRecord, 0},
    };
    for (const Case& c : cases) {
        // A period from hour 0 to hour 2000 holds every case's records.
        const ProtocolCheck check = checkProtocol(records(c.hours), c.protocol, hour(0), hour(2000));
        EXPECT_EQ(check.verdict, c.verdict) << c.what;
        EXPECT_DOUBLE_EQ(check.longestRunHours, c.longest) << c.what;
    }
}

TEST(MeasurementReport, TheExclusionMovesTheResultAndTheConditions) {
    // 10 pulses an hour, but 100 in each of the records before hour 4.
    std::vector<int> counts(56, 10);
    for (int j = 0; j < 3; ++j)
        counts[j] = 100;
    const MeasurementData data = records(run(1, 56), counts);
    ReportRequest request;
    request.start = hour(0);
    request.end = hour(56);
    const MeasurementReport shortTerm = buildReport(data, request);
    // Of the 56 records, the 3 at hours 1 to 3 fall in the exclusion, leaving 53, all at 10
    // pulses. With D = 1 and C = 0 the activity is then exactly 10.
    EXPECT_EQ(shortTerm.recordsUsed, 53u);
    ASSERT_TRUE(shortTerm.iso.limits);
    EXPECT_NEAR(shortTerm.iso.limits->activity, 10, 1e-12);
    // The first kept record is at hour 4, so its temperature 20 + 4 is the minimum.
    EXPECT_DOUBLE_EQ(shortTerm.conditions[0].minimum, 24);
    EXPECT_TRUE(shortTerm.protocol.met());

    request.protocol = ReportProtocol::None;
    const MeasurementReport none = buildReport(data, request);
    EXPECT_EQ(none.recordsUsed, 56u);
    // With no exclusion every record counts: (300 + 530) / 56 ≈ 14.82.
    EXPECT_NEAR(none.iso.limits->activity, (3 * 100 + 53 * 10) / 56.0, 1e-12);
    EXPECT_DOUBLE_EQ(none.conditions[0].minimum, 21);
    // The sensor configuration sets only the temperature bit.
    EXPECT_FALSE(none.conditions[1].measured); // no humidity sensor
}

TEST(MeasurementReport, ReferenceDecisionAt95Percent) {
    Iso11929Limits detected;
    detected.detected = true;
    detected.coverageLow = 250;
    detected.coverageHigh = 350;
    Iso11929Limits notDetected;
    notDetected.detectionLimit = 12;
    Iso11929Limits noLimit;
    // With a coverage interval of 250 to 350, a reference under it is Above and one over it is
    // Below. A reference inside the interval is Undecided.
    EXPECT_EQ(decideAgainstReference(detected, 200), ReferenceDecision::Above);
    EXPECT_EQ(decideAgainstReference(detected, 400), ReferenceDecision::Below);
    EXPECT_EQ(decideAgainstReference(detected, 300), ReferenceDecision::Undecided);
    // When nothing is detected, a reference over the detection limit of 12 is Below and one under
    // it is Undecided. With no limit at all, the result is always Undecided.
    EXPECT_EQ(decideAgainstReference(notDetected, 300), ReferenceDecision::Below);
    EXPECT_EQ(decideAgainstReference(notDetected, 10), ReferenceDecision::Undecided);
    EXPECT_EQ(decideAgainstReference(noLimit, 300), ReferenceDecision::Undecided);
}

TEST(DataQuality, FlagsFromGapsTheLoadTheStatusBitsAndTheMaintenance) {
    // The jump from hour 5 to hour 8 is 3 h, twice the period, so it is flagged as an Interruption
    // with count 0.
    MeasurementData data = records({1, 2, 3, 4, 5, 8, 9, 10});
    auto& s = data.series;
    s.values(Quantity::LowBattery, 0)[3] = 1;
    s.values(Quantity::LowBattery, 0)[4] = 1;
    // Index 6 is the record at hour 9.
    s.values(Quantity::Alarm2, 0)[6] = 1;
    // Power present, then lost for two records; a supply never present is not "lost".
    s.values(Quantity::Power, 0)[0] = 1;
    s.values(Quantity::Power, 0)[1] = 1;
    s.values(Quantity::Power, 0)[5] = 1;
    // The zero period at index 7 (hour 10) gives NonPositiveInterval.
    s.periodMinutes[7] = 0;
    data.loadReport.undatedRecords = 3;
    data.header[master::kNextMaintenance] = "11/2025";

    const std::vector<QualityFlag> flags = findQualityFlags(data, hour(1), hour(10));
    struct Expected {
        FlagKind kind;
        std::optional<double> from, to;
        int count;
    };
    // Power is lost at indices 2 to 4 (hours 3 to 5) and at 6 to 7 (hours 9 to 10). Index 5
    // restores it in between.
    const Expected expected[] = {
        {FlagKind::Interruption, 5, 8, 0},
        {FlagKind::RecordsLeftOut, std::nullopt, std::nullopt, 3},
        {FlagKind::NonPositiveInterval, 10, 10, 1},
        {FlagKind::LowBattery, 4, 5, 2},
        {FlagKind::PowerLost, 3, 5, 3},
        {FlagKind::PowerLost, 9, 10, 2},
        {FlagKind::Alarm2, 9, 9, 1},
    };
    ASSERT_EQ(flags.size(), std::size(expected) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(flags[i].kind, expected[i].kind) << i;
        EXPECT_EQ(flags[i].from.has_value(), expected[i].from.has_value()) << i;
        if (flags[i].from) {
            EXPECT_NEAR(*flags[i].from, hour(*expected[i].from), 1e-9) << i;
            EXPECT_NEAR(*flags[i].to, hour(*expected[i].to), 1e-9) << i;
        }
        EXPECT_EQ(flags[i].count, expected[i].count) << i;
    }
    // Due in a month: overdue from the first day of the next. The period ends on 5 January 2026.
    EXPECT_EQ(flags.back().kind, FlagKind::MaintenanceOverdue);
    data.header[master::kNextMaintenance] = "12/2025";
    EXPECT_EQ(findQualityFlags(data, hour(1), hour(10)).back().kind, FlagKind::MaintenanceOverdue);
    // The due month that contains the period itself is not overdue.
    data.header[master::kNextMaintenance] = "01/2026";
    EXPECT_NE(findQualityFlags(data, hour(1), hour(10)).back().kind, FlagKind::MaintenanceOverdue);

    // A period that starts or ends far from a record is interrupted there too.
    const auto edges = findQualityFlags(data, hour(-3), hour(13));
    EXPECT_EQ(edges[0].kind, FlagKind::Interruption);
    EXPECT_NEAR(*edges[0].from, hour(-3), 1e-9);
    EXPECT_EQ(edges[2].kind, FlagKind::Interruption);
    EXPECT_NEAR(*edges[2].to, hour(13), 1e-9);
}

TEST(ReportFields, AnyTextComesBackFromTheFileBesideTheMeasurements) {
    const auto folder = std::filesystem::temp_directory_path() / "velmor-report-fields";
    std::filesystem::create_directories(folder);
    // The measurement file's extension is replaced, so site.mra gives site.report.ini.
    const auto file = reportFieldsFile(folder / "site.mra");
    EXPECT_EQ(file.filename(), "site.report.ini");
    std::filesystem::remove(file);
    // A missing file loads as default-constructed fields.
    EXPECT_EQ(loadReportFields(file), ReportFields{});

    ReportFields fields;
    // Quotes, semicolons, brackets, equals signs and surrounding spaces must survive unchanged.
    fields.site = "  Cave \"Nord\" ; [Report] = 1  ";
    // CRLF and a literal backslash sequence must come back as written.
    fields.address = "Rue de l'Église 3\r\nCH-1950 Sion\\x41";
    fields.customer = "東京 ☢ Ω €";
    fields.operatorName = "Zoë";
    // A 10000-character remark with a trailing newline must also come back whole.
    fields.remarks = std::string(10000, 'x') + "\n";
    saveReportFields(file, fields);
    EXPECT_EQ(loadReportFields(file), fields);
    std::filesystem::remove(file);
}

} // namespace
} // namespace velmor
