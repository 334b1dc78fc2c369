// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/chart_navigation.hpp"
#include "display/page_fit.hpp"
#include "display/window_layout.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace velmor {
namespace {

TEST(WindowLayout, AllWindowsAt580High) {
    // The five flags map to the output, the three measurement windows and window 3. Window width
    // is the frame width minus 24, so 800 gives 776. Each measurement window is 133 high, and each
    // next top is the previous top plus height plus 1: 48, 182, 316.
    const auto layout = layOutWindows({false, true, true, true, true}, LayoutFrame{800, 580});
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(layout.windows[n].shown);
        EXPECT_EQ(layout.windows[n].height, 133);
        EXPECT_EQ(layout.windows[n].width, 776);
    }
    EXPECT_EQ(layout.windows[0].top, 48);
    EXPECT_EQ(layout.windows[1].top, 182);
    EXPECT_EQ(layout.windows[2].top, 316);
    // Window 3 sits at the frame height minus 128, so 580 gives 452. The next test checks the same
    // rule at 768.
    EXPECT_EQ(layout.windows[3].top, 452);
    EXPECT_TRUE(layout.outputEnabled);
}

TEST(WindowLayout, ClosedWindowsLeaveTheirRoomToTheOthers) {
    struct Case {
        std::array<bool, 5> visible;
        int height;
        std::array<int, 3> tops; // -1: hidden
    };
    // In this frame the open measurement windows share the same rows. Two get 201 each (48 and 48
    // + 202 = 250), and one gets 403. Closing the last flag's window raises three windows to 155,
    // at 48, 204 and 360.
    for (const Case c : {Case{{false, false, true, true, true}, 201, {-1, 48, 250}},
                         Case{{false, true, false, true, true}, 201, {48, -1, 250}},
                         Case{{false, false, false, true, true}, 403, {-1, -1, 48}},
                         Case{{false, true, true, true, false}, 155, {48, 204, 360}}}) {
        const auto layout = layOutWindows(c.visible, LayoutFrame{800, 580});
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(layout.windows[n].shown, c.tops[n] >= 0);
            if (c.tops[n] >= 0) {
                EXPECT_EQ(layout.windows[n].top, c.tops[n]) << n;
                EXPECT_EQ(layout.windows[n].height, c.height) << n;
            }
        }
    }
}

TEST(WindowLayout, NoMeasurementWindowDisablesOutput) {
    // With no measurement window open, output is disabled. Window 3 keeps its place and its width
    // of frame width minus 24.
    const auto layout = layOutWindows({false, false, false, false, true}, LayoutFrame{1024, 768});
    EXPECT_FALSE(layout.outputEnabled);
    EXPECT_EQ(layout.windows[3].top, 768 - 64 - 64);
    EXPECT_EQ(layout.windows[3].width, 1000);
}

// The result is the index of the last time strictly before t, with 0 as the fallback. So 20 gives
// 0, 20.5 gives 1, 30 gives 1, and any t at or before the first time gives 0. An empty list gives
// an empty result.
TEST(Cursor, PointIndexIsTheLastPointBefore) {
    const std::vector<DateTime> times{10, 20, 30};
    struct Case {
        DateTime t;
        std::size_t k;
    };
    for (const Case c : {Case{5, 0}, Case{10, 0}, Case{15, 0}, Case{20, 0}, Case{20.5, 1}, Case{30, 1},
                         Case{31, 2}, Case{1000, 2}})
        EXPECT_EQ(cursorPointIndex(times, c.t), c.k) << c.t;
    EXPECT_FALSE(cursorPointIndex({}, 3));
}

TEST(Cursor, MeasurementAndPowerWarning) {
    DisplayState state;
    state.cumulation = 4;
    state.firstShownGroup = 10;
    // The measurement is (firstShownGroup + point) × cumulation: (10 + 0) × 4 = 40 and (10 + 2) ×
    // 4 = 48.
    EXPECT_EQ(cursorMeasurement(state, 0), 40u);
    EXPECT_EQ(cursorMeasurement(state, 2), 48u);

    MeasurementData data;
    data.series.values(Quantity::Power, 0) = {1, 0, 1};
    data.header.masterField(master::kOperatingMode) = "1";
    EXPECT_FALSE(powerWarning(data, 0));
    // In operating mode "1", a power value of 0 at that measurement raises the warning.
    EXPECT_TRUE(powerWarning(data, 1));
    EXPECT_FALSE(powerWarning(data, 3)); // beyond the series: no warning, nothing read
    data.header.masterField(master::kOperatingMode) = "0";
    EXPECT_FALSE(powerWarning(data, 1));
}

// Display range 100 to 200 with a visible span of 20, used by the navigation and scale tests.
DisplayState rangeState() {
    DisplayState state;
    state.displayStart = 100;
    state.displayEnd = 200;
    state.displaySpan = 20;
    return state;
}

TEST(Navigation, ScrollSnapsInsideTheDisplayRange) {
    const DisplayState state = rangeState();
    struct Case {
        TimeRange moved, expected;
    };
    for (const Case c : {Case{{120, 140}, {120, 140}}, Case{{90, 110}, {100, 120}},
                         Case{{190, 210}, {180, 200}}, Case{{100, 120}, {100, 120}}}) {
        // The width of the moved range is kept and the range is pushed back inside 100 to 200: 90
        // to 110 becomes 100 to 120, and 190 to 210 becomes 180 to 200.
        const TimeRange r = scrollRange(state, c.moved);
        EXPECT_EQ(r.minimum, c.expected.minimum);
        EXPECT_EQ(r.maximum, c.expected.maximum);
    }
}

TEST(Navigation, ZoomCutsAtTheEndOnlyAndSetsTheSpan) {
    DisplayState state = rangeState();
    // Only the end is held to displayEnd, so 150 to 230 becomes 150 to 200, and displaySpan takes
    // the resulting width of 50.
    TimeRange r = zoomRange(state, {150, 230});
    EXPECT_EQ(r.minimum, 150);
    EXPECT_EQ(r.maximum, 200);
    EXPECT_EQ(state.displaySpan, 50);
    r = zoomRange(state, {90, 110}); // the start is not cut
    EXPECT_EQ(r.minimum, 90);
    EXPECT_EQ(state.displaySpan, 20);
    // The next scroll keeps the zoomed width.
    r = scrollRange(state, {185, 205});
    EXPECT_EQ(r.minimum, 180);
    // Restoring sets the span back to displayEnd - displayStart, 100.
    restoreFullSpan(state);
    EXPECT_EQ(state.displaySpan, 100);
}

TEST(ScaleDialog, CutsTheTimeRangeAndRefusesBadRanges) {
    DisplayState state = rangeState();
    state.cursorEnabled = false;
    // The first two values are the vertical minimum and maximum. The time range is cut to 100 to
    // 200 and becomes the span, and the cursor is switched back on.
    auto decision = decideScale(state, {0, 10, {50, 250}});
    EXPECT_EQ(decision.outcome, ScaleOutcome::Applied);
    EXPECT_EQ(decision.time.minimum, 100);
    EXPECT_EQ(decision.time.maximum, 200);
    EXPECT_EQ(state.displaySpan, 100);
    EXPECT_TRUE(state.cursorEnabled);

    state.cursorEnabled = false;
    // A vertical maximum not above its minimum is refused and the span is left alone, yet the
    // cursor is still switched back on.
    decision = decideScale(state, {5, 5, {120, 130}});
    EXPECT_EQ(decision.outcome, ScaleOutcome::VerticalRangeRefused);
    EXPECT_EQ(state.displaySpan, 100);
    EXPECT_TRUE(state.cursorEnabled);
    EXPECT_EQ(decideScale(state, {6, 5, {120, 130}}).outcome, ScaleOutcome::VerticalRangeRefused);

    decision = decideScale(state, {0, 1, {150, 140}});
    EXPECT_EQ(decision.outcome, ScaleOutcome::TimeRangeRefused);
    EXPECT_EQ(state.displaySpan, 100); // never negative

    // A negative vertical minimum is accepted, and the span becomes 130 - 120 = 10.
    decision = decideScale(state, {-1, 1, {120, 130}});
    EXPECT_EQ(decision.outcome, ScaleOutcome::Applied);
    EXPECT_EQ(state.displaySpan, 10);
}

TEST(PageFit, FitsScalesAndCentres) {
    struct Case {
        int iw, ih, pw, ph, titleWidth;
        PageRect image;
        PagePoint title, caption;
    };
    // The image takes 90 % of whichever page side limits it, keeping its proportions, and is
    // centred. For 792 × 606 on 6600 × 5100, the width is 5940, the height is 606 × 5940 / 792 =
    // 4545 and the top is (5100 - 4545) / 2 = 277.5, which rounds to 278. The title is centred at
    // 2 % of the page height, (6600 - 1000) / 2 = 2800 and 102. The caption sits at 2 % of the
    // width and 94 % of the height.
    for (const Case c : {
             // Wider in proportion than the page: 90 % of the page width.
             Case{792, 606, 6600, 5100, 1000, {330, 278, 5940, 4545}, {2800, 102}, {132, 4794}},
             // Narrower: 90 % of the page height.
             Case{600, 600, 6600, 5100, 0, {1005, 255, 4590, 4590}, {3300, 102}, {132, 4794}},
             // Halves go to the even neighbour: 4.5 -> 4, 0.5 -> 0.
             Case{10, 10, 5, 5, 1, {0, 0, 4, 4}, {2, 0}, {0, 5}},
         }) {
        const PageLayout page = fitPage(c.iw, c.ih, c.pw, c.ph, c.titleWidth);
        EXPECT_EQ(page.image.left, c.image.left) << c.iw;
        EXPECT_EQ(page.image.top, c.image.top) << c.iw;
        EXPECT_EQ(page.image.width, c.image.width) << c.iw;
        EXPECT_EQ(page.image.height, c.image.height) << c.iw;
        EXPECT_EQ(page.title.x, c.title.x) << c.iw;
        EXPECT_EQ(page.title.y, c.title.y) << c.iw;
        EXPECT_EQ(page.caption.x, c.caption.x) << c.iw;
        EXPECT_EQ(page.caption.y, c.caption.y) << c.iw;
    }
}

TEST(PageFit, EmptyImageStillPlacesTitleAndCaption) {
    // A 0 × 0 image still gets a title and caption at their usual heights.
    const PageLayout page = fitPage(0, 0, 6600, 5100, 1000);
    EXPECT_EQ(page.image.width, 0);
    EXPECT_EQ(page.title.y, 102);
    EXPECT_EQ(page.caption.y, 4794);
}

TEST(TimeAxis, TheYearShowsWhenTheRangeNeedsIt) {
    struct Case {
        DateTime from, to;
        TimeLabels labels;
    };
    const DateTime newYear = *encodeDateTime(2026, 1, 1);
    // A 9-day range inside one year shows day and time. A short range that crosses New Year shows
    // the date with time, and ranges of 29 or more days show dates only.
    for (const Case c : {Case{newYear + 1, newYear + 10, TimeLabels::DayAndTime},
                         Case{newYear - 0.5, newYear + 2, TimeLabels::DateAndTime},
                         Case{newYear + 1, newYear + 30, TimeLabels::Date},
                         Case{newYear - 181, newYear + 501, TimeLabels::Date}})
        EXPECT_EQ(timeLabelsFor({c.from, c.to}), c.labels) << c.from << " " << c.to;
}

} // namespace
} // namespace velmor
