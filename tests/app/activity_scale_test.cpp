// SPDX-License-Identifier: GPL-3.0-or-later
// The volumic activity dialog and the scale dialog on a drawn chart area.
#include "app/display/activity_dialog.hpp"
#include "app/display/date_time_field.hpp"
#include "app/display/measurement_window.hpp"
#include "app/display/saved_images.hpp"
#include "app/display/scale_dialog.hpp"
#include "app/base/error_handler.hpp"
#include "app_support.hpp"
#include "base/numbers.hpp"
#include "chart_support.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace velmor::test {
namespace {

class AnalysisTest : public ChartAreaFixture {
protected:
    AnalysisTest() {
        HeaderValues& h = data.header;
        h.field(1, sensor::kRadonCoefficient) = "1";
        h.field(1, sensor::kRadonBackgroundNoise) = "0";
        h.field(1, sensor::kBackgroundCountTime) = "72";
        for (int f : {sensor::kHumidityA2, sensor::kHumidityB2, sensor::kHumidityC2, sensor::kHumidityA3})
            h.field(1, f) = "0";
        h.field(1, sensor::kHumidityB3) = "1";
        for (std::size_t j = 0; j < data.series.length(); ++j) {
            data.series.radonCounts[0][j] = 10;
            data.series.periodMinutes[j] = 15;
        }
    }

    // Windows 1 and 3 on radon in Bq/m3 with different smoothing widths, window 2 on temperature.
    DisplayChoice radonInOneAndThree() {
        DisplayChoice choice = everyWindow(data);
        choice.config.curves = {kActivityPosition, kTemperaturePosition, kActivityPosition};
        choice.config.smoothing = {"1", "1", "5"};
        return choice;
    }

    static DateTime at(int hour, int minute) { return kFirstTime + (hour * 60 + minute) / 1440.0; }

    RecordingUserInterface ui;
    ErrorHandler errors{ui};
    ActivityDialog dialog{area, errors, ui};
};

TEST_F(AnalysisTest, ActivityIsRefusedWithoutAShownRadonWindow) {
    DisplayChoice choice = radonInOneAndThree();
    choice.config.windows = {false, true, false, true};
    apply(area, data, choice);
    dialog.openFor(data);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(ui.texts(), std::vector<std::string>{"Radon measurements (Bq/m3) must be displayed..."});
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
}

TEST_F(AnalysisTest, ActivityFlowFromOpeningToClosing) {
    apply(area, data, radonInOneAndThree());
    const DisplayState& state = area.displayState();
    dialog.openFor(data);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "the main window takes no input meanwhile";
    EXPECT_EQ(dialog.startField()->value(), state.displayStart);
    EXPECT_EQ(dialog.endField()->value(), state.displayEnd);
    EXPECT_EQ(dialog.durationField()->text(), "2 j 1 h 45 m");
    EXPECT_FALSE(dialog.averageField()->isEnabled());

    // Leaving the fields: a start before the display range, an end beyond it.
    dialog.startField()->setText("05/01/2026 10:00");
    Q_EMIT dialog.startField()->left();
    EXPECT_EQ(dialog.startField()->value(), state.displayStart);
    dialog.endField()->setText("20/01/2026 10:00");
    Q_EMIT dialog.endField()->left();
    EXPECT_EQ(dialog.endField()->value(), state.displayEnd);
    // A start after the end becomes the end.
    dialog.endField()->setValue(at(5, 0));
    dialog.startField()->setText("06/01/2026 06:00");
    Q_EMIT dialog.startField()->left();
    EXPECT_EQ(dialog.startField()->value(), at(5, 0));
    EXPECT_EQ(dialog.durationField()->text(), "0 h 0 m");

    // 59 minutes are refused, and the result fields keep their state.
    dialog.startField()->setValue(at(2, 0));
    dialog.endField()->setValue(at(2, 59));
    dialog.applyButton()->click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"The selected gap must be greater than 1 hour"});
    EXPECT_FALSE(dialog.averageField()->isEnabled());

    // 61 minutes: the points 02:00 to 03:00 of both windows; window 3's mean is shown.
    dialog.endField()->setValue(at(3, 1));
    dialog.applyButton()->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    for (int n : {1, 3}) {
        EXPECT_EQ(area.chart(n).highlight().size(), 5u) << n;
        EXPECT_TRUE(area.chart(n).highlightVisible()) << n;
    }
    EXPECT_TRUE(area.chart(2).highlight().empty());
    // Window 1 plots 5 i; window 3 the centred mean of 5 of them: 5 (i - 0)... equal here, but taken from 3.
    double sum = 0;
    for (std::size_t k = 0; k < area.chart(3).highlight().size(); ++k)
        sum += area.chart(3).highlight().y[k];
    EXPECT_EQ(dialog.averageField()->text().toStdString(), formatInt(roundToInt(sum / 5)));
    EXPECT_EQ(dialog.thresholdField()->text(), "4") << "2 (1/1 + sqrt(1/1)) with D = 1, C = 0";
    EXPECT_TRUE(dialog.averageField()->isEnabled());
    // ISO 11929 over the raw counts: 5 measurements of 10 pulses in 75 minutes, no background.
    EXPECT_EQ(dialog.isoField(0)->text(), "40.0");
    EXPECT_EQ(dialog.isoField(2)->text(), "0.0");
    EXPECT_NE(dialog.isoField(5)->text(), "-");
    EXPECT_TRUE(dialog.isoVerdict()->text().startsWith("Detected"));
    EXPECT_EQ(state.activityStart, at(2, 0));
    EXPECT_EQ(state.activityEnd, at(3, 1));

    // Closing hides the highlights; reopening offers the period last applied, results emptied.
    dialog.closeButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    for (int n : {1, 3})
        EXPECT_FALSE(area.chart(n).highlightVisible()) << n;
    dialog.openFor(data);
    EXPECT_EQ(dialog.startField()->value(), at(2, 0));
    EXPECT_EQ(dialog.endField()->value(), at(3, 1));
    EXPECT_EQ(dialog.averageField()->text(), "");
    dialog.close();
    for (int n : {1, 3})
        EXPECT_FALSE(area.chart(n).highlightVisible()) << n;
}

TEST_F(AnalysisTest, ActivityMeanComesFromTheLastRadonWindow) {
    DisplayChoice choice = radonInOneAndThree();
    choice.config.smoothing = {"1", "1", "9"};
    apply(area, data, choice);
    dialog.openFor(data);
    dialog.startField()->setValue(kFirstTime);
    dialog.endField()->setValue(kFirstTime + 2 / 24.0);
    dialog.applyButton()->click();
    // Window 1 plots 0, 5, ... 40 (mean 20); window 3's smoothing, cut at the start, lifts its first points.
    PlotPoints third = area.chart(3).highlight();
    double sum = 0;
    for (double y : third.y)
        sum += y;
    ASSERT_NE(roundToInt(sum / third.size()), 20);
    EXPECT_EQ(dialog.averageField()->text().toStdString(), formatInt(roundToInt(sum / third.size())));
    EXPECT_EQ(area.chart(1).highlight().size(), 9u);
    EXPECT_EQ(area.chart(3).highlight().size(), 9u);
}

TEST_F(AnalysisTest, ActivityWithoutUsableIsoInputsShowsDashesAndSaysWhy) {
    data.header.field(1, sensor::kBackgroundCountTime) = "0";
    apply(area, data, radonInOneAndThree());
    dialog.openFor(data);
    dialog.startField()->setValue(at(2, 0));
    dialog.endField()->setValue(at(4, 0));
    dialog.applyButton()->click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialog.thresholdField()->text(), "-");
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(dialog.isoField(k)->text(), "-") << k;
    EXPECT_EQ(dialog.isoVerdict()->text(),
              "The header value \"Radon Background Noise Count Time\" is not above 0.");
    // An invalid date: the error handler's message, nothing else changes.
    dialog.endField()->setText("31/02/2026 10:00");
    dialog.applyButton()->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(area.displayState().activityEnd, at(4, 0));
}

// Results and highlights belong to the period applied: a refused "Apply" leaves none of an earlier one, and a
// wrong date is told once, when its own field is left.
TEST_F(AnalysisTest, ActivityShowsNothingThatIsNotThePeriodApplied) {
    apply(area, data, radonInOneAndThree());
    dialog.openFor(data);
    dialog.startField()->setValue(at(2, 0));
    dialog.endField()->setValue(at(3, 1));
    dialog.applyButton()->click();
    ASSERT_TRUE(dialog.isoVerdict()->text().startsWith("Detected"));

    struct Case {
        const char* name;
        DateTime start, end;
        const char* message;
    };
    const Case cases[] = {
        {"59 minutes", at(2, 0), at(2, 59), "The selected gap must be greater than 1 hour"},
        {"before the file", kFirstTime - 1, at(3, 0),
         "The period must lie within the file shown, from 06/01/2026 00:00 to 08/01/2026 01:45."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.startField()->setValue(at(2, 0));
        dialog.endField()->setValue(at(3, 1));
        dialog.applyButton()->click();
        ui.messages.clear();
        // Typed without leaving the field, then "Apply" (Enter).
        dialog.startField()->setText(QString::fromStdString(formatDateTime(c.start, kDateTimePattern)));
        dialog.endField()->setText(QString::fromStdString(formatDateTime(c.end, kDateTimePattern)));
        dialog.applyButton()->click();
        EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(dialog.averageField()->text(), "");
        EXPECT_EQ(dialog.isoField(0)->text(), "");
        EXPECT_EQ(dialog.isoVerdict()->text(), "");
        for (int n : {1, 3})
            EXPECT_TRUE(area.chart(n).highlight().empty()) << n;
    }

    ui.messages.clear();
    dialog.startField()->setText("31/02/2026 10:00");
    Q_EMIT dialog.startField()->left();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(dialog.durationField()->text(), "");
    // Back into the start field to correct it: leaving the end field says nothing of the start.
    Q_EMIT dialog.endField()->left();
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Types into the modal scale dialog once it runs, then releases Enter in the given field.
void answerScale(ScaleDialog& scale, QString min, QString max, QString from, QString to, int enterField) {
    QTimer::singleShot(0, &scale, [=, &scale] {
        scale.verticalMinimumField()->setText(min);
        scale.verticalMaximumField()->setText(max);
        scale.timeMinimumField()->setText(from);
        scale.timeMaximumField()->setText(to);
        QLineEdit* fields[] = {scale.verticalMaximumField(), scale.verticalMinimumField(),
                               scale.timeMinimumField(), scale.timeMaximumField()};
        QTest::keyClick(fields[enterField], Qt::Key_Enter);
    });
}

TEST_F(AnalysisTest, ScaleAppliesTheVerticalRangeToOneChartAndTheCutTimeRangeToAll) {
    apply(area, data, everyWindow(data));
    const DisplayState& state = area.displayState();
    ScaleDialog scale;
    area.setCursorEnabled(false);

    // Wider than the display range on both sides: cut to it on both.
    answerScale(scale, "10", "20", "01/01/2026 00:00", "31/01/2026 00:00", 2);
    scale.editScale(area, 2, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(state.cursorEnabled);
    EXPECT_EQ(area.chart(2).verticalRange().minimum, 10);
    EXPECT_EQ(area.chart(2).verticalRange().maximum, 20);
    EXPECT_TRUE(area.chart(1).verticalRangeAutomatic());
    for (Chart* chart : {&area.chart(1), &area.chart(3), &area.strip(2)}) {
        EXPECT_EQ(chart->timeRange().minimum, state.displayStart);
        EXPECT_EQ(chart->timeRange().maximum, state.displayEnd);
    }
    EXPECT_EQ(state.displaySpan, state.displayEnd - state.displayStart);

    // Cut on the left only; the next scroll keeps that width.
    answerScale(scale, "0", "100", "01/01/2026 00:00", "06/01/2026 12:00", 0);
    scale.editScale(area, 1, ui);
    const double width = kFirstTime + 0.5 - state.displayStart;
    EXPECT_NEAR(state.displaySpan, width, 1e-9);
    Chart& pulses = area.chart(1);
    const QRect plot = pulses.plotRect();
    drag(pulses, {plot.right() - 10, plot.center().y()}, {plot.left() + 10, plot.center().y()},
         Qt::RightButton);
    EXPECT_GT(pulses.timeRange().minimum, state.displayStart);
    EXPECT_NEAR(pulses.timeRange().maximum - pulses.timeRange().minimum, width, 1e-9);

    // Undo zoom returns every vertical axis to automatic.
    drag(pulses, {plot.right() - 5, plot.center().y()}, {plot.left() + 5, plot.center().y()}, Qt::LeftButton);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(area.chart(n).verticalRangeAutomatic()) << n;
}

TEST_F(AnalysisTest, ScaleRefusesAMinimumNotBelowTheMaximum) {
    apply(area, data, everyWindow(data));
    ScaleDialog scale;
    const TimeRange before = area.chart(1).timeRange();
    answerScale(scale, "5", "5", "06/01/2026 02:00", "06/01/2026 10:00", 3);
    scale.editScale(area, 1, ui);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Minimum value is greater than maximum value..."});
    EXPECT_TRUE(area.chart(1).verticalRangeAutomatic());
    EXPECT_EQ(area.chart(1).timeRange().minimum, before.minimum);
    EXPECT_TRUE(area.displayState().cursorEnabled);
    // A time minimum after its maximum: the vertical range applies, the time range not.
    ui.messages.clear();
    answerScale(scale, "0", "50", "06/01/2026 10:00", "06/01/2026 02:00", 3);
    scale.editScale(area, 1, ui);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Minimum value is greater than maximum value..."});
    EXPECT_EQ(area.chart(1).verticalRange().maximum, 50);
    EXPECT_EQ(area.chart(1).timeRange().minimum, before.minimum);
}

TEST_F(AnalysisTest, ScreenshotHoldsNeitherCursorLinesNorControls) {
    apply(area, data, everyWindow(data));
    const QImage clean = area.capture();
    // Early in the file, where the power warning stays off (it belongs in the picture when on).
    const QRect plot = area.chart(1).plotRect();
    area.moveCursor(area.chart(1), {plot.left() + 20, plot.center().y()});
    ASSERT_TRUE(area.chart(1).cursorColumn());
    TempDir dir;
    saveScreenshot(area, dir / "shot.bmp");
    const QImage saved(toQString(dir / "shot.bmp"), "BMP");
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), clean.convertToFormat(QImage::Format_RGB32));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(area.chart(n).cursorColumn());
    EXPECT_TRUE(area.measurementWindow(1).closeButton()->isVisibleTo(&area));
}

} // namespace
} // namespace velmor::test
