// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/series_processing.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace velmor {
namespace {

// Times count in days, so steps of 1/24 put successive entries one hour apart from a fixed start.
std::vector<DateTime> hourlyTimes(std::size_t count) {
    std::vector<DateTime> times(count);
    for (std::size_t k = 0; k < count; ++k)
        times[k] = 46000.0 + static_cast<double>(k) / 24.0;
    return times;
}

// The last two figures bound the shown range widely enough to hold every time hourlyTimes gives,
// so nothing is cut by range.
SeriesSettings wholeRange(int cumulation, int smoothing, bool peakFilter) {
    return {cumulation, smoothing, peakFilter, 3, 0.0, 1e9};
}

struct SmoothingCase {
    int width;
    std::vector<double> expected;
};

class SmoothingWidths : public ::testing::TestWithParam<SmoothingCase> {};

// Even widths take one value more before than after. Width 2 at the third value gives (2 + 3) / 2
// = 2.5. Width 4 at the first value has only 1 and 2 in its window, giving 1.5.
TEST_P(SmoothingWidths, CentredMeanCutAtBothEnds) {
    const std::vector<double> groups{1, 2, 3, 4, 5};
    EXPECT_EQ(smoothGroups(groups, GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(OneToFive, SmoothingWidths,
                         ::testing::Values(SmoothingCase{1, {1, 2, 3, 4, 5}},
                                           SmoothingCase{2, {1, 1.5, 2.5, 3.5, 4.5}},
                                           SmoothingCase{3, {1.5, 2, 3, 4, 4.5}},
                                           SmoothingCase{4, {1.5, 2, 2.5, 3.5, 4}},
                                           SmoothingCase{5, {2, 2.5, 3, 3.5, 4}}));

TEST(Smoothing, EveryLengthAndWidthIsTheMeanOfItsCutWindow) {
    // Short series (windows cut at both ends at once) up to ones with a long whole-window middle.
    for (std::size_t count = 0; count <= 30; ++count) {
        std::vector<double> groups(count);
        for (std::size_t k = 0; k < count; ++k)
            groups[k] = static_cast<double>((k * 7919) % 101) / 7.0;
        for (int width = 1; width <= 12; ++width) {
            const auto split = splitSmoothing(width);
            const auto smoothed = smoothGroups(groups, width);
            ASSERT_EQ(smoothed.size(), count);
            for (std::size_t c = 0; c < count; ++c) {
                const std::size_t first = c >= std::size_t(split.before) ? c - split.before : 0;
                const std::size_t last = std::min(count - 1, c + split.after);
                double sum = 0;
                for (std::size_t j = first; j <= last; ++j)
                    sum += groups[j];
                // The result is compared exactly, so smoothGroups must sum each window from first
                // to last and divide once, as here; otherwise rounding differences fail the check.
                ASSERT_EQ(smoothed[c], sum / double(last - first + 1)) << count << " " << width << " " << c;
            }
        }
    }
}

// Width 4 splits as 2 before and 1 after; width 5 splits as 2 and 2.
TEST(SmoothingSplit, EvenWidthsLeanBackwards) {
    for (int width = 1; width <= 10; ++width) {
        const auto split = splitSmoothing(width);
        EXPECT_EQ(split.before + split.after + 1, width) << width;
        EXPECT_EQ(split.before - split.after, width % 2 == 0 ? 1 : 0) << width;
    }
}

struct PeakCase {
    std::vector<double> values;
    std::vector<double> expected;
};

class PeakFilter : public ::testing::TestWithParam<PeakCase> {};

// A value is replaced by the mean of its neighbours only when it is above 3 times each of them. In
// {10, 100, 20, 10}, 100 exceeds 30 and 60 and becomes 15. A 30 between 10s equals 3 x 10 and
// stays.
TEST_P(PeakFilter, FlattensIsolatedPeaksOnly) {
    EXPECT_EQ(cumulateGroups(GetParam().values, 1, true, 3), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeakFilter,
    ::testing::Values(PeakCase{{10, 10, 100, 10, 10}, {10, 10, 10, 10, 10}},
                      PeakCase{{10, 10, 30, 10, 10}, {10, 10, 30, 10, 10}}, // not above 3 x 10
                      PeakCase{{100, 10, 10}, {100, 10, 10}},               // the first is never filtered
                      PeakCase{{10, 10, 100}, {10, 10, 100}},               // nor the last
                      PeakCase{{10, 100, 40, 10}, {10, 100, 40, 10}},  // not above 3 x its right neighbour
                      PeakCase{{1, 100, 1, 100, 1}, {1, 1, 1, 1, 1}},  // alternating peaks
                      PeakCase{{10, 100, 20, 10}, {10, 15, 20, 10}})); // only above both

TEST(PeakFilter, OffLeavesPeaks) {
    EXPECT_EQ(cumulateGroups(std::vector<double>{10, 10, 100, 10, 10}, 1, false, 3),
              (std::vector<double>{10, 10, 100, 10, 10}));
}

// The count is length / cumulation rounded half to even: 10 / 4 = 2.5 gives 2, 14 / 4 = 3.5 gives
// 4, 2 / 4 = 0.5 gives 0, and 11 / 4 = 2.75 gives 3.
TEST(Cumulation, GroupCountRoundsHalfToEven) {
    struct Case {
        std::size_t length;
        int cumulation;
        std::size_t groups;
    };
    for (const Case c : {Case{10, 4, 2}, Case{9, 4, 2}, Case{11, 4, 3}, Case{14, 4, 4}, Case{6, 4, 2},
                         Case{2, 4, 0}, Case{5, 1, 5}, Case{0, 3, 0}, Case{7, 2, 4}, Case{5, 2, 2}})
        EXPECT_EQ(groupCount(c.length, c.cumulation), c.groups) << c.length << " / " << c.cumulation;
}

TEST(Cumulation, GroupsAreMeans) {
    const std::vector<double> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ten values in groups of four make 2 groups, (1 + 2 + 3 + 4) / 4 = 2.5 and 6.5. Values 9 and
    // 10 are dropped because 2.5 groups round down to 2.
    EXPECT_EQ(cumulateGroups(values, 4, false, 3), (std::vector<double>{2.5, 6.5}));
}

TEST(Cumulation, LastGroupPastTheEndAveragesWhatExists) {
    // 11 measurements in groups of 4: the third group holds measurements 9 to 11 only.
    std::vector<double> values(11);
    std::iota(values.begin(), values.end(), 1.0);
    // The third group is (9 + 10 + 11) / 3 = 10, the mean of the three values that exist.
    EXPECT_EQ(cumulateGroups(values, 4, false, 3), (std::vector<double>{2.5, 6.5, 10}));
}

TEST(Cumulation, PeakFilterAppliesBeforeAveraging) {
    // The 100 is flattened to 10 first, so the second group is (10 + 10) / 2 = 10 rather than 55.
    EXPECT_EQ(cumulateGroups(std::vector<double>{10, 10, 100, 10}, 2, true, 3),
              (std::vector<double>{10, 10}));
}

TEST(DrawSeries, TenMeasurementsInGroupsOfFourLeaveTheLastTwoOut) {
    const std::vector<double> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto times = hourlyTimes(values.size());
    const auto plotted = drawSeries(values, times, wholeRange(4, 1, false));
    // Each plotted point sits at the time of its group's first measurement, here times[0] and
    // times[4].
    EXPECT_EQ(plotted.points.x, (std::vector<DateTime>{times[0], times[4]}));
    EXPECT_EQ(plotted.points.y, (std::vector<double>{2.5, 6.5}));
    EXPECT_EQ(plotted.firstShownGroup, 0);
}

TEST(DrawSeries, SmoothsOverGroupsOutsideTheDisplayRange) {
    const std::vector<double> values{1, 2, 3, 4, 5};
    const auto times = hourlyTimes(values.size());
    SeriesSettings settings = wholeRange(1, 3, false);
    settings.displayStart = times[1];
    settings.displayEnd = times[3];
    // The points shown at times 1 to 3 are smoothed with values 1 and 5 from outside the range: (1
    // + 2 + 3) / 3 = 2 and (3 + 4 + 5) / 3 = 4. firstShownGroup counts from the start of the whole
    // series.
    const auto plotted = drawSeries(values, times, settings);
    EXPECT_EQ(plotted.points.y, (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(plotted.firstShownGroup, 1);
}

TEST(DrawSeries, FirstShownGroupCountsGroups) {
    std::vector<double> values(80, 1.0);
    const auto times = hourlyTimes(values.size());
    SeriesSettings settings = wholeRange(4, 1, false);
    settings.displayStart = times[40];
    const auto plotted = drawSeries(values, times, settings);
    // 80 values in groups of 4 make 20 groups. times[40] starts group 40 / 4 = 10, and groups 10
    // to 19 give the 10 points.
    EXPECT_EQ(plotted.firstShownGroup, 10);
    EXPECT_EQ(plotted.points.x.front(), times[40]);
    EXPECT_EQ(plotted.points.size(), 10u);
}

TEST(DrawSeries, RangeWithoutGroupTimeGivesNothing) {
    const std::vector<double> values{1, 2, 3, 4};
    const auto times = hourlyTimes(values.size());
    SeriesSettings settings = wholeRange(1, 1, false);
    // Both bounds fall after the last measurement, so no group time lies inside and
    // firstShownGroup holds no value.
    settings.displayStart = times[3] + 1;
    settings.displayEnd = times[3] + 2;
    const auto plotted = drawSeries(values, times, settings);
    EXPECT_TRUE(plotted.points.empty());
    EXPECT_FALSE(plotted.firstShownGroup);
}

TEST(DrawSeries, GroupOutOfOrderInsideTheRangeIsSkipped) {
    // A record dated far in the past between two in range: its group is not plotted but still smoothed over.
    const std::vector<double> values{1, 2, 3, 4, 5};
    auto times = hourlyTimes(values.size());
    // Time 1.0 falls before the display start, so group 2 is not drawn. Its value 3 still enters
    // its neighbours' windows: (1 + 2 + 3) / 3 = 2 and (3 + 4 + 5) / 3 = 4.
    times[2] = 1.0;
    const auto plotted = drawSeries(values, times, {1, 3, false, 3, times[0], times[4]});
    EXPECT_EQ(plotted.points.x, (std::vector<DateTime>{times[0], times[1], times[3], times[4]}));
    EXPECT_EQ(plotted.points.y, (std::vector<double>{1.5, 2, 4, 4.5}));
    EXPECT_EQ(plotted.firstShownGroup, 0);
}

TEST(DrawArea, EveryMeasurementInRangeUnchanged) {
    const std::vector<double> values{0, 1, 1, 0, 1};
    const auto times = hourlyTimes(values.size());
    // There is no grouping or smoothing: each measurement whose time lies within both bounds, ends
    // included, is plotted with its own value.
    const auto points = drawArea(values, times, times[1], times[3]);
    EXPECT_EQ(points.x, (std::vector<DateTime>{times[1], times[2], times[3]}));
    EXPECT_EQ(points.y, (std::vector<double>{1, 1, 0}));
}

} // namespace
} // namespace velmor
