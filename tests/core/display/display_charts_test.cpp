// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/display_charts.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Twelve hourly measurements start at day 46000. Sensor 0's radon equals the index, temperature is
// 20 for sensor 0 and 30 for sensor 2, and the pump alternates 0 and 1. The request asks windows
// and strips 0 and 2 for something and leaves entry 1 empty. The range covers measurements 4 to 11
// with a cumulation of 2. Every windowQuantity starts as the supply of sensor 0, so the tests can
// see which entries are overwritten.
class DisplayChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 12; ++k) {
            // The series is grown before index k is written.
            series.growSeries();
            series.measurementTimes[k] = 46000.0 + k / 24.0;
            series.values(Quantity::RadonActivity, 0)[k] = k;
            series.values(Quantity::Temperature, 0)[k] = 20;
            series.values(Quantity::Temperature, 2)[k] = 30;
            series.values(Quantity::Pump, 0)[k] = k % 2;
        }
        series.firstMeasurementTime = series.measurementTimes.front();
        series.lastMeasurementTime = series.measurementTimes.back();
        request.quantities = {SensorQuantity{Quantity::RadonActivity, 0}, std::nullopt,
                              SensorQuantity{Quantity::Temperature, 2}};
        request.stripQuantities = {Quantity::Pump, std::nullopt, Quantity::Pump};
        request.range = {series.measurementTimes[4], series.lastMeasurementTime};
        state.cumulation = 2;
        state.peakFilter = false;
        state.windowQuantity.fill(SensorQuantity{Quantity::SensorSupply, 0});
    }
    MeasurementSeries series;
    ChartRequest request;
    DisplayState state;
};

TEST_F(DisplayChartsTest, RefillsShownWindowsAndLeavesTheState) {
    const auto contents = displayCharts(series, request, state);
    // Eight measurements averaged in pairs give four points: (4 + 5) / 2 = 4.5 up to (10 + 11) / 2
    // = 10.5.
    EXPECT_EQ(contents.windows[0].y, (std::vector<double>{4.5, 6.5, 8.5, 10.5}));
    EXPECT_TRUE(contents.windows[1].empty()); // its list names no quantity
    EXPECT_EQ(contents.windows[2].y, (std::vector<double>(4, 30.0))) << "sensor 3's temperature";
    EXPECT_EQ(contents.strips[0].size(), 8u); // one point per measurement, no cumulation
    EXPECT_TRUE(contents.strips[1].empty());
    // windowQuantity is offset by one from the request, so entry 1 holds window 0's quantity and
    // the empty entry becomes nullopt.
    EXPECT_EQ(state.windowQuantity[1], (SensorQuantity{Quantity::RadonActivity, 0}));
    EXPECT_EQ(state.windowQuantity[2], std::nullopt);
    EXPECT_EQ(state.windowQuantity[3], (SensorQuantity{Quantity::Temperature, 2}));
    // 4 measurements before the range / cumulation 2 gives group 2. The span and activity bounds
    // follow the requested range.
    EXPECT_EQ(state.firstShownGroup, 2);
    EXPECT_EQ(state.displaySpan, series.lastMeasurementTime - series.measurementTimes[4]);
    EXPECT_EQ(state.activityStart, series.measurementTimes[4]);
    EXPECT_EQ(state.activityEnd, series.lastMeasurementTime);
}

TEST_F(DisplayChartsTest, HiddenWindowsGetNothingAndKeepTheirQuantity) {
    // windowVisible is also offset by one: entry 1 hides window 0 and its strip, while entry 3
    // keeps window 2.
    state.windowVisible = {false, false, true, true, false};
    const auto contents = displayCharts(series, request, state);
    EXPECT_TRUE(contents.windows[0].empty());
    EXPECT_FALSE(contents.windows[2].empty());
    EXPECT_TRUE(contents.strips[0].empty());
    EXPECT_EQ(state.windowQuantity[1], (SensorQuantity{Quantity::SensorSupply, 0}));
}

TEST_F(DisplayChartsTest, EmptyRangeKeepsFirstShownGroup) {
    state.firstShownGroup = 5;
    // A range after the last measurement draws nothing, and firstShownGroup keeps its earlier
    // value instead of being recomputed.
    request.range = {series.lastMeasurementTime + 1, series.lastMeasurementTime + 2};
    const auto contents = displayCharts(series, request, state);
    EXPECT_TRUE(contents.windows[0].empty());
    EXPECT_EQ(state.firstShownGroup, 5);
}

} // namespace
} // namespace velmor
