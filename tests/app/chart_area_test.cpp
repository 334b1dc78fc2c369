// SPDX-License-Identifier: GPL-3.0-or-later
// The chart area on real widgets: layout, close buttons, cursor read-out, zoom, scroll, undo-zoom, "Marks",
// colours and the capture.
#include "chart_support.hpp"

#include "app/display/control_window.hpp"
#include "app/display/header_window.hpp"
#include "app/display/measurement_window.hpp"
#include "app/display/warning_sign.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace velmor::test {
namespace {

using ChartAreaTest = ChartAreaFixture;

QRect geometryOf(ChartArea& area, int window) {
    return window == kControlWindow ? area.controlWindow().geometry() : area.measurementWindow(window).geometry();
}

TEST_F(ChartAreaTest, LaysTheWindowsOutAndCloseButtonsMoveThemUp) {
    apply(area, data, everyWindow(data));
    EXPECT_EQ(area.headerWindow().geometry(), QRect(8, 8, 776, 40));
    EXPECT_EQ(geometryOf(area, 1), QRect(8, 48, 776, 133));
    EXPECT_EQ(geometryOf(area, 2), QRect(8, 182, 776, 133));
    EXPECT_EQ(geometryOf(area, 3), QRect(8, 316, 776, 133));
    EXPECT_EQ(geometryOf(area, kControlWindow), QRect(8, 452, 776, 64));
    EXPECT_EQ(area.headerWindow().probeLabel()->text(), "Probe #R 7");
    EXPECT_EQ(area.headerWindow().periodLabel()->text(), "Period 15 mn (Sum=1)");
    EXPECT_TRUE(area.outputEnabled());

    QTest::mouseClick(area.measurementWindow(1).closeButton(), Qt::LeftButton);
    EXPECT_FALSE(area.displayState().windowVisible[1]);
    EXPECT_FALSE(area.measurementWindow(1).isVisible());
    EXPECT_EQ(geometryOf(area, 2), QRect(8, 48, 776, 201));
    EXPECT_EQ(geometryOf(area, 3), QRect(8, 250, 776, 201));
    // The series keep their points.
    EXPECT_FALSE(area.chart(1).series().empty());

    QTest::mouseClick(area.controlWindow().closeButton(), Qt::LeftButton);
    EXPECT_FALSE(area.controlWindow().isVisible());
    EXPECT_EQ(geometryOf(area, 2), QRect(8, 48, 776, 233));

    QTest::mouseClick(area.measurementWindow(2).closeButton(), Qt::LeftButton);
    EXPECT_TRUE(area.outputEnabled());
    QTest::mouseClick(area.measurementWindow(3).closeButton(), Qt::LeftButton);
    EXPECT_FALSE(area.outputEnabled());
}

// The read-out at pixel columns left of the first point, between points, on the last and right of it.
TEST_F(ChartAreaTest, CursorReadsThePointBeforeTheMouse) {
    apply(area, data, everyWindow(data));
    Chart& temperature = area.chart(3);
    // Room before the first point and after the last one.
    area.showTimeRange({kFirstTime - 10 * kPeriod, kFirstTime + 209 * kPeriod});
    const QRect plot = temperature.plotRect();
    const int y = plot.center().y();
    auto readOutAt = [&](int x) {
        area.moveCursor(temperature, {x, y});
        return std::tuple(area.headerWindow().cursorTime()->text().toStdString(),
                          area.measurementWindow(1).valueField()->text().toStdString(),
                          area.measurementWindow(3).valueField()->text().toStdString());
    };
    const QLocale locale;
    auto value = [&](double v, int decimals) { return locale.toString(v, 'f', decimals).toStdString(); };

    EXPECT_EQ(readOutAt(plot.left() + 2), std::tuple(std::string("06/01/2026 00:00"), value(0, 0), value(0, 3)));
    // Half a period after point 100: point 100.
    const int between = temperature.columnOf(kFirstTime + 100.5 * kPeriod);
    EXPECT_EQ(readOutAt(between), std::tuple(std::string("07/01/2026 01:00"), value(100, 0), value(12.5, 3)));
    EXPECT_EQ(readOutAt(plot.right() - 2), std::tuple(std::string("08/01/2026 01:45"), value(199, 0), value(24.875, 3)));
    // Every shown chart has its line at that column; a point outside the plotting rectangle changes nothing.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(area.chart(n).cursorColumn(), plot.right() - 2);
    EXPECT_EQ(area.strip(2).cursorColumn(), plot.right() - 2);
    area.moveCursor(temperature, {plot.left() - 10, y});
    EXPECT_EQ(area.chart(1).cursorColumn(), plot.right() - 2);

    // Off between a press and its release: the lines go and none is drawn.
    send(temperature, QEvent::MouseButtonPress, {between, y}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(area.chart(1).cursorColumn());
    area.moveCursor(temperature, {between, y});
    EXPECT_FALSE(area.chart(1).cursorColumn());
    send(temperature, QEvent::MouseButtonRelease, {between, y}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(area.displayState().cursorEnabled);
}

// Cumulation 4 and a range starting at group 10: the first point stands for measurement 40, which was taken
// without mains power by a mains-controlled probe.
TEST_F(ChartAreaTest, FirstPointOfACutRangeReadsItsOwnMeasurement) {
    // Measurements from 05/01/2026 14:00: groups of 4 start every hour, group 10 at 06/01/2026 00:00.
    data = makeData(200, kFirstTime - 10.0 / 24);
    DisplayChoice choice = everyWindow(data);
    choice.config.cumulation = "4";
    choice.range.selection = true;
    choice.range.selectionFrom = "06/01/2026";
    apply(area, data, choice);
    EXPECT_EQ(area.displayState().firstShownGroup, 10);
    EXPECT_EQ(area.headerWindow().periodLabel()->text(), "Period 15 mn (Sum=4)");

    Chart& pulses = area.chart(1);
    const QRect plot = pulses.plotRect();
    area.moveCursor(pulses, {plot.left() + 1, plot.center().y()});
    EXPECT_EQ(area.headerWindow().cursorTime()->text(), "06/01/2026 00:00");
    EXPECT_EQ(area.measurementWindow(1).valueField()->text(), QLocale().toString(41.5, 'f', 0));
    // Measurement 40 was taken without mains power by a mains-controlled probe.
    EXPECT_TRUE(area.headerWindow().warning()->isVisibleTo(&area.headerWindow()));
}

TEST_F(ChartAreaTest, ScrollSnapsToTheDisplayRangeAndMovesEveryShownChart) {
    apply(area, data, everyWindow(data));
    const DisplayState& state = area.displayState();
    Chart& pulses = area.chart(1);
    const QRect plot = pulses.plotRect();
    const int y = plot.center().y();
    // Zoom to the middle third.
    drag(pulses, {plot.left() + plot.width() / 3, y - 10}, {plot.left() + 2 * plot.width() / 3, y + 10},
         Qt::LeftButton);
    const double span = state.displaySpan;
    EXPECT_NEAR(span, (state.displayEnd - state.displayStart) / 3, 0.01);

    // Dragging right pulls earlier times in, past the start: snapped to it with the span kept.
    for (int twice = 0; twice < 2; ++twice)
        drag(pulses, {plot.left() + 10, y}, {plot.right() - 10, y}, Qt::RightButton);
    for (Chart* chart : {&area.chart(1), &area.chart(2), &area.chart(3), &area.strip(1), &area.strip(3)}) {
        EXPECT_DOUBLE_EQ(chart->timeRange().minimum, state.displayStart);
        EXPECT_NEAR(chart->timeRange().maximum, state.displayStart + span, 1e-9);
    }
    for (int twice = 0; twice < 3; ++twice)
        drag(area.chart(2), {plot.right() - 10, y}, {plot.left() + 10, y}, Qt::RightButton);
    for (Chart* chart : {&area.chart(1), &area.chart(2), &area.strip(2)}) {
        EXPECT_NEAR(chart->timeRange().minimum, state.displayEnd - span, 1e-9);
        EXPECT_DOUBLE_EQ(chart->timeRange().maximum, state.displayEnd);
    }
}

TEST_F(ChartAreaTest, ZoomPastTheEndIsCutThereAndUndoRestoresEveryChart) {
    apply(area, data, everyWindow(data));
    const DisplayState& state = area.displayState();
    Chart& pulses = area.chart(1);
    // Show only the first half so that the rectangle can reach past the display end.
    area.showTimeRange(
        {state.displayStart, state.displayStart + 2 * (state.displayEnd - state.displayStart)});
    const QRect plot = pulses.plotRect();
    const int y = plot.center().y();
    const int from = plot.left() + plot.width() / 4;
    const DateTime a = pulses.timeAt(from);
    drag(pulses, {from, y - 20}, {plot.right() - 5, y + 20}, Qt::LeftButton);
    EXPECT_NEAR(pulses.timeRange().minimum, a, 1e-6);
    EXPECT_DOUBLE_EQ(pulses.timeRange().maximum, state.displayEnd);
    EXPECT_NEAR(state.displaySpan, state.displayEnd - a, 1e-6);
    EXPECT_FALSE(pulses.verticalRangeAutomatic());
    EXPECT_TRUE(area.chart(2).verticalRangeAutomatic());
    EXPECT_DOUBLE_EQ(area.strip(1).timeRange().maximum, state.displayEnd);

    // A window closed meanwhile still gets its automatic ranges back from an undo on another chart.
    area.closeWindow(2);
    drag(area.chart(3), {plot.right() - 5, y}, {plot.left() + 5, y}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(state.displaySpan, state.displayEnd - state.displayStart);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(area.chart(n).timeRangeAutomatic());
        EXPECT_TRUE(area.chart(n).verticalRangeAutomatic());
    }
    EXPECT_DOUBLE_EQ(area.chart(2).timeRange().minimum, state.displayStart);
    EXPECT_TRUE(area.strip(1).timeRangeAutomatic());
}

TEST_F(ChartAreaTest, AxisClicksReachTheHandlerWithTheirWindow) {
    apply(area, data, everyWindow(data));
    std::vector<std::pair<int, ChartAxis>> clicks;
    QObject::connect(&area, &ChartArea::axisClicked,
                     [&](int window, ChartAxis axis) { clicks.emplace_back(window, axis); });
    Chart& chart = area.chart(2);
    const QRect plot = chart.plotRect();
    const QPoint onTimeAxis(plot.center().x(), plot.bottom() + 4);
    const QPoint onValueAxis(plot.left() - 4, plot.center().y());
    for (const QPoint at : {onTimeAxis, onValueAxis}) {
        send(chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_EQ(clicks, (std::vector<std::pair<int, ChartAxis>>{{2, ChartAxis::Time}, {2, ChartAxis::Vertical}}));
}

TEST_F(ChartAreaTest, MarksChangeOnlyTheShownWindows) {
    DisplayChoice choice = everyWindow(data);
    choice.config.windows[2] = false;
    apply(area, data, choice);
    area.headerWindow().marks()->setChecked(true);
    EXPECT_TRUE(area.chart(1).marks());
    EXPECT_TRUE(area.chart(2).marks());
    EXPECT_FALSE(area.chart(3).marks());
    // Shown later, window 3 keeps its own setting.
    apply(area, data, everyWindow(data));
    EXPECT_FALSE(area.chart(3).marks());
    EXPECT_TRUE(area.chart(1).marks());
}

// A saved list position beyond the list draws nothing in that window and gives it no read-out, nor the
// vertical range of the curve it drew before.
TEST_F(ChartAreaTest, APositionBeyondTheListDrawsNothing) {
    apply(area, data, everyWindow(data));
    ASSERT_GT(area.chart(2).verticalRange().maximum, 900);
    DisplayChoice choice = everyWindow(data);
    choice.config.curves[1] = 7; // the list holds 7 names: positions 0 to 6
    choice.config.stripCurves[2] = 9;
    apply(area, data, choice);
    EXPECT_TRUE(area.chart(2).series().empty());
    EXPECT_EQ(area.chart(2).verticalRange().maximum, 1);
    EXPECT_EQ(area.displayState().windowQuantity[2], std::nullopt);
    EXPECT_TRUE(area.strip(3).series().empty());
    EXPECT_EQ(area.chart(1).series().size(), 200u);
    const QRect plot = area.chart(1).plotRect();
    area.moveCursor(area.chart(1), plot.center());
    EXPECT_TRUE(area.measurementWindow(2).valueField()->text().isEmpty());
    EXPECT_FALSE(area.measurementWindow(1).valueField()->text().isEmpty());
}

// The strips keep one point per measurement for the cursor, whatever they draw.
TEST_F(ChartAreaTest, StripsKeepEveryMeasurementAndFollowTheTimeOfTheWindows) {
    apply(area, data, everyWindow(data));
    EXPECT_EQ(area.strip(2).series().size(), 200u);
    EXPECT_EQ(area.strip(1).timeRange().minimum, area.chart(1).timeRange().minimum);
    EXPECT_EQ(area.strip(1).columnOf(kFirstTime + 50 * kPeriod), area.chart(1).columnOf(kFirstTime + 50 * kPeriod));
    // Over a strip the windows read the point at that time.
    const QRect plot = area.strip(2).plotRect();
    area.moveCursor(area.strip(2), {area.strip(2).columnOf(kFirstTime + 50.5 * kPeriod), plot.center().y()});
    EXPECT_EQ(area.measurementWindow(1).valueField()->text(), QLocale().toString(50.0, 'f', 0));
}

TEST_F(ChartAreaTest, CaptureLeavesOutTheControlsAndTheCursor) {
    apply(area, data, everyWindow(data));
    area.moveCursor(area.chart(1), area.chart(1).plotRect().center());
    const QImage image = area.capture(QSize(1000, 700));
    EXPECT_EQ(image.size(), QSize(1000, 700));
    // Back as it was afterwards: size, controls, and no cursor line.
    EXPECT_EQ(area.size(), QSize(784, 556));
    EXPECT_EQ(geometryOf(area, 1), QRect(8, 48, 776, 133));
    EXPECT_TRUE(area.measurementWindow(1).closeButton()->isVisibleTo(&area));
    EXPECT_TRUE(area.headerWindow().marks()->isVisibleTo(&area));
    EXPECT_FALSE(area.chart(1).cursorColumn());
    // The curve of window 1 is in the picture, in its colour.
    const QColor colour = area.windowColour(1);
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += image.pixelColor(x, y) == colour;
    EXPECT_GT(found, 100);
}

} // namespace
} // namespace velmor::test
