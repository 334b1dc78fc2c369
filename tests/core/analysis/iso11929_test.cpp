// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/iso11929.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace velmor {
namespace {

// The figures below were worked out by hand (and checked with 30-digit arithmetic):
//   y = w (ng/tg - r0), u = w sqrt(ng/tg^2 + r0 t0/t0^2), y* = k w sqrt(r0 (1/tg + 1/t0)), y# = 2 y* + k^2
//   w/tg
// e.g. ng = 160, tg = 4 h, r0 = 10/h, t0 = 100 h, w = 2: y = 2 (40 - 10) = 60, u = 2 sqrt(10 + 0.1) = 6.3561,
// y* = 3.29 sqrt(2.6) = 5.30497, y# = 10.60993 + 2.706025 / 2 = 11.96294; y/u = 9.44, so omega = 1 and the
// interval is 60 -/+ 1.959964 u.
TEST(Iso11929, HandWorkedFigures) {
    struct Case {
        Iso11929Inputs in;
        double activity, uncertainty, threshold, limit;
        bool detected;
        double best, low, high;
    };
    const Case cases[] = {
        {{160, 4, 10, 100, 2},
         60,
         6.3560994328282814,
         5.3049655983804457,
         11.962943696760891,
         true,
         60,
         47.542274029501103,
         72.457725970498897},
        // Just above the decision threshold: omega = Phi(6 / 4.01248) = 0.932586 moves all three.
        {{16, 1, 10, 100, 1},
         6,
         4.0124805295477759,
         5.2278917835012614,
         13.161808567002523,
         true,
         6.5611607678933657,
         0.63818718149088095,
         13.983438591105543},
        // Below it: not detected, no best estimate, no interval.
        {{14, 1, 10, 100, 1}, 4, 3.7549966711037175, 5.2278917835012614, 13.161808567002523, false, 0, 0, 0},
        // No background: y* = 0 and y# = k^2 w / tg.
        {{30, 1, 0, 100, 1},
         30,
         5.4772255750516611,
         0,
         2.706025,
         true,
         30.000000668426215,
         19.264837111562338,
         40.735164912914892},
        // The first case with u_rel(w) = 5 %: u^2 = 4 * 10.1 + 60^2 * 0.0025 = 49.4, y* unchanged,
        // y# = (2 y* + k^2 w / tg) / (1 - k^2 u_rel^2) = 11.962944 / 0.99323494.
        {{160, 4, 10, 100, 2, 0.05},
         60,
         7.0285133563222315,
         5.3049655983804457,
         12.044424984557988,
         true,
         60,
         46.224366956749691,
         73.775633043250309},
    };
    for (const Case& c : cases) {
        const Iso11929Limits l = computeIso11929(c.in);
        EXPECT_NEAR(l.activity, c.activity, 1e-9);
        EXPECT_NEAR(l.standardUncertainty, c.uncertainty, 1e-9);
        EXPECT_NEAR(l.decisionThreshold, c.threshold, 1e-9);
        ASSERT_TRUE(l.detectionLimit);
        EXPECT_NEAR(*l.detectionLimit, c.limit, 1e-9);
        // y# solves y# = y* + k u~(y#), u~ being the standard uncertainty of an activity equal to y#.
        const double w = c.in.calibrationFactor, yh = *l.detectionLimit, uRel = c.in.calibrationRelativeUncertainty;
        const double uh = std::sqrt(w * w * ((yh / w + c.in.backgroundRate) / c.in.countingHours +
                                             c.in.backgroundRate / c.in.backgroundHours) +
                                    yh * yh * uRel * uRel);
        EXPECT_NEAR(yh, l.decisionThreshold + kIsoQuantile * uh, 1e-9);
        ASSERT_EQ(l.detected, c.detected) << c.in.grossCounts;
        if (!c.detected) {
            EXPECT_FALSE(l.bestEstimate || l.coverageLow || l.coverageHigh);
            continue;
        }
        EXPECT_NEAR(*l.bestEstimate, c.best, 1e-9);
        EXPECT_NEAR(*l.coverageLow, c.low, 1e-9);
        EXPECT_NEAR(*l.coverageHigh, c.high, 1e-9);
    }
}

// k u_rel(w) >= 1: no activity is large enough to be told from 0, so there is no detection limit; the other
// figures stay (u^2 = 4 * 10.1 + 3600 * 0.49 = 1804.4).
TEST(Iso11929, NoDetectionLimitWhenTheCalibrationIsTooUncertain) {
    const Iso11929Limits l = computeIso11929({160, 4, 10, 100, 2, 0.7});
    EXPECT_FALSE(l.detectionLimit);
    EXPECT_NEAR(l.standardUncertainty, std::sqrt(1804.4), 1e-9);
    EXPECT_NEAR(l.decisionThreshold, 5.3049655983804457, 1e-9);
    EXPECT_TRUE(l.detected);
    Iso11929Result r;
    r.limits = l;
    EXPECT_EQ(formatIso11929(r).detectionLimit, "-");
}

DateTime at(int hour, int minute) {
    return *encodeDateTime(2026, 1, 5, hour, minute);
}

// Hourly measurements from 09:00 with the given raw counts of sensor 1; D = 2, C = 10/h, B = 100 h and no
// humidity compensation.
MeasurementData hourly(const std::vector<int>& counts) {
    MeasurementData data;
    for (int e = 0; e < kWorkingElements; ++e)
        data.header[e] = "0";
    data.header.field(1, sensor::kRadonCoefficient) = "2";
    data.header.field(1, sensor::kRadonBackgroundNoise) = "10.0";
    data.header.field(1, sensor::kBackgroundCountTime) = "100";
    data.header.field(1, sensor::kHumidityB3) = "1";
    auto& s = data.series;
    for (std::size_t j = 0; j < counts.size(); ++j) {
        s.growSeries();
        s.measurementTimes[j] = at(9 + static_cast<int>(j), 0);
        s.radonCounts[0][j] = counts[j];
        s.periodMinutes[j] = 60;
        s.values(Quantity::Humidity, 0)[j] = 50;
        s.values(Quantity::Temperature, 0)[j] = 20;
        // What the charts plot plays no part.
        s.values(Quantity::RadonActivity, 0)[j] = 1e6;
    }
    return data;
}

TEST(Iso11929, TakesTheRawMeasurementsOfThePeriodBothEndsIncluded) {
    MeasurementData data = hourly({5, 30, 40, 50, 40, 7});
    Iso11929Result r = iso11929ForPeriod(data, at(10, 0), at(13, 0));
    ASSERT_EQ(r.problem, Iso11929Problem::None);
    EXPECT_EQ(r.grossCounts, 160);
    EXPECT_EQ(r.countingHours, 4);
    EXPECT_EQ(r.backgroundRate, 10);
    EXPECT_EQ(r.backgroundHours, 100);
    EXPECT_EQ(r.calibrationFactor, 2);
    ASSERT_TRUE(r.limits);
    EXPECT_NEAR(r.limits->activity, 60, 1e-12);
    const Iso11929Texts texts = formatIso11929(r);
    EXPECT_EQ(texts.activity, "60.0");
    EXPECT_EQ(texts.standardUncertainty, "6.4");
    EXPECT_EQ(texts.decisionThreshold, "5.3");
    EXPECT_EQ(texts.detectionLimit, "12.0");
    EXPECT_EQ(texts.bestEstimate, "60.0");
    EXPECT_EQ(texts.coverageLow, "47.5");
    EXPECT_EQ(texts.coverageHigh, "72.5");

    // A measurement whose period is 0 minutes counted nothing (its conversions give 0): it is left out.
    data.series.periodMinutes[2] = 0;
    r = iso11929ForPeriod(data, at(10, 0), at(13, 0));
    EXPECT_EQ(r.grossCounts, 120);
    EXPECT_EQ(r.countingHours, 3);
}

TEST(Iso11929, CalibrationFactorAveragesTheHumidityCompensation) {
    MeasurementData data = hourly({10, 10, 10});
    // F = A3 (A2 + B2 t + C2 t^2) RH / 100 + B3 = RH / 100: 1/F is 2 at 50 %, 1 at 100 %.
    data.header.field(1, sensor::kHumidityA2) = "1";
    data.header.field(1, sensor::kHumidityA3) = "1";
    data.header.field(1, sensor::kHumidityB3) = "0";
    data.series.values(Quantity::Humidity, 0)[1] = 100;
    const Iso11929Result r = iso11929ForPeriod(data, at(9, 0), at(10, 0));
    EXPECT_DOUBLE_EQ(*r.calibrationFactor, 2 * 1.5);
}

TEST(Iso11929, CountsTheSensorAskedFor) {
    // Sensor 3 counted differently, at another humidity: its own pulses and compensation are taken, with
    // the coefficients of block 1 as in every conversion of the file.
    MeasurementData data = hourly({5, 30, 40});
    auto& s = data.series;
    for (std::size_t j = 0; j < s.length(); ++j) {
        s.radonCounts[2][j] = 100;
        s.values(Quantity::Humidity, 2)[j] = 100;
    }
    data.header.field(1, sensor::kHumidityA2) = "1";
    data.header.field(1, sensor::kHumidityA3) = "1";
    data.header.field(1, sensor::kHumidityB3) = "0";
    const Iso11929Result first = iso11929ForPeriod(data, at(10, 0), at(11, 0));
    const Iso11929Result third = iso11929ForPeriod(data, at(10, 0), at(11, 0), 2);
    EXPECT_EQ(first.grossCounts, 70);
    EXPECT_EQ(third.grossCounts, 200);
    EXPECT_DOUBLE_EQ(*first.calibrationFactor, 2 * 2);
    EXPECT_DOUBLE_EQ(*third.calibrationFactor, 2 * 1);
}

TEST(Iso11929, BelowTheDecisionThresholdGivesTheDetectionLimitOnly) {
    // ng = 25 in 2 h: y = 2 (12.5 - 10) = 5 < y* = 3.29 sqrt(10 (0.5 + 0.01)) = 7.4297.
    const Iso11929Result r = iso11929ForPeriod(hourly({12, 13}), at(9, 0), at(10, 0));
    ASSERT_TRUE(r.limits);
    EXPECT_FALSE(r.limits->detected);
    EXPECT_NEAR(r.limits->decisionThreshold, 3.29 * std::sqrt(5.1), 1e-12);
    EXPECT_NEAR(*r.limits->detectionLimit, 2 * 3.29 * std::sqrt(5.1) + 1.645 * 1.645, 1e-12);
    const Iso11929Texts texts = formatIso11929(r);
    EXPECT_EQ(texts.activity, "5.0");
    EXPECT_EQ(texts.bestEstimate, "-");
    EXPECT_EQ(texts.coverageLow, "-");
    EXPECT_EQ(texts.coverageHigh, "-");
}

TEST(Iso11929, WhatCannotBeComputedIsSaidNotFailed) {
    struct Case {
        const char* name;
        int field;           // sensor field changed, -1 for none
        const char* text;    // its new text
        DateTime start, end; // the period
        Iso11929Problem problem;
        int element;
    };
    const Case cases[] = {
        {"no measurement", -1, "", at(10, 10), at(10, 50), Iso11929Problem::NoMeasurement, -1},
        {"B = 0", sensor::kBackgroundCountTime, "0", at(9, 0), at(11, 0), Iso11929Problem::HeaderOutOfRange,
         38},
        {"C not a number", sensor::kRadonBackgroundNoise, "1,5", at(9, 0), at(11, 0),
         Iso11929Problem::HeaderNotNumber, 37},
        {"D empty", sensor::kRadonCoefficient, "", at(9, 0), at(11, 0), Iso11929Problem::HeaderNotNumber, 36},
        {"C negative", sensor::kRadonBackgroundNoise, "-1", at(9, 0), at(11, 0),
         Iso11929Problem::HeaderOutOfRange, 37},
        {"humidity coefficient", sensor::kHumidityB3, "x", at(9, 0), at(11, 0),
         Iso11929Problem::HeaderNotNumber, 61},
        {"D so large the limits overflow", sensor::kRadonCoefficient, "1e308", at(9, 0), at(11, 0),
         Iso11929Problem::HeaderOutOfRange, 36},
    };
    for (const Case& c : cases) {
        MeasurementData data = hourly({30, 40, 50});
        if (c.field >= 0)
            data.header.field(1, c.field) = c.text;
        const Iso11929Result r = iso11929ForPeriod(data, c.start, c.end);
        EXPECT_EQ(r.problem, c.problem) << c.name;
        EXPECT_EQ(r.headerElement, c.element) << c.name;
        EXPECT_FALSE(r.limits) << c.name;
        EXPECT_EQ(formatIso11929(r).activity, "-") << c.name;
        // What could be gathered is still given.
        EXPECT_EQ(r.grossCounts.has_value(), c.problem != Iso11929Problem::NoMeasurement) << c.name;
    }
}

} // namespace
} // namespace velmor
