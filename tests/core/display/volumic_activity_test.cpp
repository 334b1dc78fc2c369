// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/volumic_activity.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace velmor {
namespace {

// Builds a time in January 2026 from day, hour and minute; the optional is dereferenced because
// every call here passes a real date.
DateTime at(int day, int hour, int minute) {
    return *encodeDateTime(2026, 1, day, hour, minute);
}

// Days appear with "j" only when there is at least one. 23:59 to 00:58 the next day is 59 minutes,
// shown as "0 h 59 m", and equal times give "0 h 0 m".
TEST(ActivityPeriod, DurationText) {
    struct Case {
        DateTime start, end;
        const char* text;
    };
    for (const Case c :
         {Case{at(5, 9, 0), at(6, 11, 30), "1 j 2 h 30 m"}, Case{at(5, 9, 0), at(5, 9, 45), "0 h 45 m"},
          Case{at(5, 9, 0), at(5, 10, 0), "1 h 0 m"}, Case{at(5, 23, 59), at(6, 0, 58), "0 h 59 m"},
          Case{at(5, 9, 0), at(5, 9, 0), "0 h 0 m"}, Case{at(1, 0, 0), at(31, 0, 0), "30 j 0 h 0 m"}})
        EXPECT_EQ(durationText(c.start, c.end), c.text);
}

// Whole hours round down, so 59 minutes give 0 and 61 give 1. The loop checks that times an hour
// apart still give 1, although their difference in days is a double and need not be exactly 1/24.
// The hour stays below 23, so hour + 1 is in the same day.
TEST(ActivityPeriod, WholeHoursAreExact) {
    EXPECT_EQ(wholeHours(at(5, 9, 0), at(5, 9, 59)), 0);
    EXPECT_EQ(wholeHours(at(5, 9, 0), at(5, 10, 1)), 1);
    EXPECT_EQ(wholeHours(at(5, 9, 0), at(6, 9, 0)), 24);
    // Every whole-hour period of a day is counted in full, although its day fraction is not exact.
    for (int day = 1; day <= 31; ++day)
        for (int hour = 0; hour < 23; ++hour)
            for (int minute = 0; minute < 60; minute += 7)
                ASSERT_EQ(wholeHours(at(day, hour, minute), at(day, hour + 1, minute)), 1)
                    << day << " " << hour << ":" << minute;
}

TEST(ActivityPeriod, FieldRules) {
    const DateTime displayStart = at(5, 9, 0), displayEnd = at(20, 9, 0);
    // Start before the display start, or after the end.
    EXPECT_EQ(clampActivityStart(at(1, 0, 0), at(10, 0, 0), displayStart).value, displayStart);
    EXPECT_EQ(clampActivityStart(at(12, 0, 0), at(10, 0, 0), displayStart).value, at(10, 0, 0));
    const auto kept = clampActivityStart(at(6, 0, 0), at(10, 0, 0), displayStart);
    EXPECT_EQ(kept.value, at(6, 0, 0));
    EXPECT_FALSE(kept.rewritten);
    // End before the start, or after the display end.
    EXPECT_EQ(clampActivityEnd(at(10, 0, 0), at(8, 0, 0), displayEnd).value, at(10, 0, 0));
    EXPECT_EQ(clampActivityEnd(at(10, 0, 0), at(25, 0, 0), displayEnd).value, displayEnd);
    EXPECT_TRUE(clampActivityEnd(at(10, 0, 0), at(25, 0, 0), displayEnd).rewritten);
    EXPECT_FALSE(clampActivityEnd(at(10, 0, 0), at(12, 0, 0), displayEnd).rewritten);
}

TEST(ActivityMean, PointsInsideThePeriodBothEndsIncluded) {
    PlotPoints points;
    for (int k = 0; k < 6; ++k)
        points.add(k, 10.0 * k);
    // Points at 1, 2 and 3 lie in [1, 3] with both ends counted, so the mean is (10 + 20 + 30) / 3
    // = 20. A period holding no point gives no mean and an empty highlight.
    const auto period = seriesMean(points, 1, 3);
    EXPECT_EQ(period.mean, 20.0);
    EXPECT_EQ(period.highlight.x, (std::vector<DateTime>{1, 2, 3}));
    const auto empty = seriesMean(points, 3.2, 3.8);
    EXPECT_FALSE(empty.mean);
    EXPECT_TRUE(empty.highlight.empty());
}

TEST(ActivityThreshold, Formula) {
    // With inputs {1, 0, 72} over 24 hours the threshold is 1/6, and {5, 1, 72} over one hour
    // gives 10 x (1 + sqrt(2 + 1/72)). A zero last input, or a negative middle one, gives no
    // threshold.
    EXPECT_DOUBLE_EQ(*detectionThreshold(24, {1, 0, 72}), 1.0 / 6);
    EXPECT_DOUBLE_EQ(*detectionThreshold(1, {5, 1, 72}), 10 * (1 + std::sqrt(1 + (1 + 1.0 / 72))));
    EXPECT_FALSE(detectionThreshold(24, {1, 1, 0}));  // B = 0
    EXPECT_FALSE(detectionThreshold(24, {1, -5, 1})); // no real root
}

TEST(ActivityThreshold, HeaderInputs) {
    HeaderValues header;
    header[36] = "5.000";
    header[37] = "1.000";
    header[38] = "72";
    // Fields 36, 37 and 38 are read as coefficient, background and background hours. A comma as
    // decimal mark in field 37 makes the whole reading fail.
    const auto inputs = readThresholdInputs(header);
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->coefficient, 5);
    EXPECT_EQ(inputs->background, 1);
    EXPECT_EQ(inputs->backgroundHours, 72);
    header[37] = "1,0";
    EXPECT_FALSE(readThresholdInputs(header));
}

TEST(ActivityResultTexts, RoundingAndBelowThreshold) {
    struct Case {
        std::optional<double> mean, threshold;
        const char* meanText;
        const char* thresholdText;
    };
    for (const Case c :
         {Case{12.5, 1.0 / 6, "12", "0"}, Case{13.5, 2.5, "14", "2"}, Case{3, 5, "< Dt", "5"},
          Case{5, 5, "5", "5"}, Case{std::nullopt, 5, "-", "5"}, Case{7.4, std::nullopt, "7", "-"}}) {
        // Figures round half to even: 12.5 to 12, 13.5 to 14 and 2.5 to 2. A mean below the
        // threshold reads "< Dt", one equal to it is shown, and a missing figure reads "-".
        const auto texts = formatActivity(c.mean, c.threshold);
        EXPECT_EQ(texts.mean, c.meanText);
        EXPECT_EQ(texts.threshold, c.thresholdText);
    }
}

TEST(ActivityDialog, OpensAtTheFirstShownRadonWindow) {
    using enum Quantity;
    using S = SensorQuantity;
    const std::array<std::optional<S>, 4> radonInTwoAndThree{std::nullopt, S{Temperature, 0},
                                                             S{RadonActivity, 3}, S{RadonActivity, 0}};
    // Window k is chosen when its flag is set and its entry is radon activity, and the first such
    // k is returned. Clearing flag 2 moves the answer to 3, and radon pulses never qualify.
    EXPECT_EQ(activityWindow({false, true, true, true, true}, radonInTwoAndThree), 2);
    EXPECT_EQ(activityWindow({false, true, false, true, true}, radonInTwoAndThree), 3);
    EXPECT_FALSE(activityWindow({false, true, true, true, true},
                                {std::nullopt, S{RadonPulses, 0}, S{Temperature, 0}, S{Humidity, 0}}));
}

class ComputeActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k <= 8; ++k) {
            // Points every 15 minutes from 09:00.
            first.add(at(5, 9, 0) + k / 96.0, 10);
            third.add(at(5, 9, 0) + k / 96.0, 100 + k);
        }
        data.series.firstMeasurementTime = at(5, 9, 0);
        data.series.lastMeasurementTime = at(5, 11, 0);
        // These header fields give coefficient 1, no background and 72 background hours.
        data.header[36] = "1";
        data.header[37] = "0";
        data.header[38] = "72";
    }
    MeasurementData data;
    DisplayState state;
    PlotPoints first, third;
};

TEST_F(ComputeActivityTest, LastQualifyingWindowGivesTheResult) {
    const auto result =
        computeActivity(data, state, at(5, 9, 0), at(5, 10, 1), {{{&first, 0}, {}, {&third, 2}}});
    EXPECT_EQ(result.status, ActivityStatus::Computed);
    EXPECT_EQ(result.slot, 2) << "the sensor of the window that gives the result";
    EXPECT_EQ(result.hours, 1);
    EXPECT_EQ(result.points, 5u);
    EXPECT_EQ(result.highlights[0].size(), 5u);
    EXPECT_TRUE(result.highlights[1].empty());
    EXPECT_EQ(result.mean, 102.0);
    EXPECT_EQ(result.texts.mean, "102");
    EXPECT_EQ(result.texts.threshold, "4");
    EXPECT_FALSE(data.activityReset);
    EXPECT_EQ(state.activityEnd, at(5, 10, 1));
}

TEST_F(ComputeActivityTest, RefusesShortAndOutsidePeriods) {
    // 59 minutes make no whole hour. The second period starts an hour before the first
    // measurement, and the third ends exactly at the last measurement, which is accepted.
    auto result = computeActivity(data, state, at(5, 9, 0), at(5, 9, 59), {{{&first, 0}, {}, {}}});
    EXPECT_EQ(result.status, ActivityStatus::GapTooShort);
    result = computeActivity(data, state, at(5, 8, 0), at(5, 10, 0), {{{&first, 0}, {}, {}}});
    EXPECT_EQ(result.status, ActivityStatus::OutsideFile);
    EXPECT_EQ(state.activityStart, at(5, 8, 0)); // stored all the same
    result = computeActivity(data, state, at(5, 10, 0), at(5, 11, 0), {{{&first, 0}, {}, {}}});
    EXPECT_EQ(result.status, ActivityStatus::Computed);
}

TEST_F(ComputeActivityTest, UnusableHeaderLeavesTheThresholdUndefined) {
    // A zero in field 38 leaves no threshold, shown as "-", while the mean of the tens is still
    // computed.
    data.header[38] = "0";
    const auto result = computeActivity(data, state, at(5, 9, 0), at(5, 11, 0), {{{&first, 0}, {}, {}}});
    EXPECT_EQ(result.texts.threshold, "-");
    EXPECT_EQ(result.texts.mean, "10");
}

} // namespace
} // namespace velmor
