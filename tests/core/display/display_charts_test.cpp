#include "display/display_charts.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

class DisplayChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 12; ++k) {
            series.GrowSeries();
            series.MeasurementTimes[k] = 46000.0 + k / 24.0;
            series.values(QtyRadonActivity, 0)[k] = k;
            series.values(QtyTemperature, 0)[k] = 20;
            series.values(QtyPump, 0)[k] = k % 2;
        }
        series.FirstMeasurementTime = series.MeasurementTimes.front();
        series.LastMeasurementTime = series.MeasurementTimes.back();
        request.quantities = {QtyRadonActivity, 0, QtyTemperature};
        request.stripQuantities = {QtyPump, 0, QtyPump};
        request.range = {series.MeasurementTimes[4], series.LastMeasurementTime};
        state.Cumulation = 2;
        state.PeakFilter = false;
        state.WindowQuantity = {0, 7, 7, 7};
    }
    MeasurementSeries series;
    ChartRequest request;
    DisplayState state;
};

TEST_F(DisplayChartsTest, RefillsShownWindowsAndLeavesTheState) {
    const auto contents = DisplayCharts(series, request, state);
    EXPECT_EQ(contents.windows[0].y, (std::vector<double>{4.5, 6.5, 8.5, 10.5}));
    EXPECT_TRUE(contents.windows[1].empty()); // its list names no quantity
    EXPECT_EQ(contents.windows[2].size(), 4u);
    EXPECT_EQ(contents.strips[0].size(), 8u); // one point per measurement, no cumulation
    EXPECT_TRUE(contents.strips[1].empty());
    EXPECT_EQ(state.WindowQuantity, (std::array<int, 4>{0, QtyRadonActivity, 0, QtyTemperature}));
    EXPECT_EQ(state.FirstShownGroup, 2);
    EXPECT_EQ(state.DisplaySpan, series.LastMeasurementTime - series.MeasurementTimes[4]);
    EXPECT_EQ(state.ActivityStart, series.MeasurementTimes[4]);
    EXPECT_EQ(state.ActivityEnd, series.LastMeasurementTime);
}

TEST_F(DisplayChartsTest, HiddenWindowsGetNothingAndKeepTheirQuantity) {
    state.WindowVisible = {false, false, true, true, false};
    const auto contents = DisplayCharts(series, request, state);
    EXPECT_TRUE(contents.windows[0].empty());
    EXPECT_FALSE(contents.windows[2].empty());
    EXPECT_TRUE(contents.strips[0].empty());
    EXPECT_EQ(state.WindowQuantity[1], 7);
}

TEST_F(DisplayChartsTest, EmptyRangeKeepsFirstShownGroup) {
    state.FirstShownGroup = 5;
    request.range = {series.LastMeasurementTime + 1, series.LastMeasurementTime + 2};
    const auto contents = DisplayCharts(series, request, state);
    EXPECT_TRUE(contents.windows[0].empty());
    EXPECT_EQ(state.FirstShownGroup, 5);
}

} // namespace
} // namespace velmor
