// SPDX-License-Identifier: GPL-3.0-or-later
// The display dialog from the main window: it opens after a load, "OK" lays the windows out and saves the
// section "DISPLAY", the menu entries follow the windows, and bad input changes nothing.
#include "app_support.hpp"
#include "chart_support.hpp"

#include "app/display/activity_dialog.hpp"
#include "app/display/colour_button.hpp"
#include "app/display/date_time_field.hpp"
#include "app/display/display_dialog.hpp"
#include "app/display/header_window.hpp"
#include "app/display/measurement_window.hpp"
#include "app/base/error_handler.hpp"
#include "base/datetime.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Adds to ProgramFixture three helpers. The first gives a shown window with the small test file
// loaded. The second returns the settings file as raw bytes. The third returns the state of the
// three output menu entries.
class DisplayDialogTest : public ProgramFixture {
protected:
    // The window is sized and shown before the load, so the dialog the load opens is laid out
    // against a known size. The window geometry expected later, such as window 1 at x 8 with width
    // 776, follows from this 800-pixel width.
    MainWindow& openSmallFile() {
        MainWindow& w = makeWindow();
        w.resize(800, 580);
        w.show();
        w.openFile(toQString(testData("small.mra")));
        return w;
    }
    // Reads velmor.ini as bytes, so the expected texts below must match its CRLF line ends
    // exactly.
    std::string settingsText() const { return readBytes(directory / "velmor.ini"); }
    // Print, screenshot and export data must agree. A disagreement is recorded as a failure, and
    // print's state is returned as the state of all three.
    bool outputEntriesEnabled() const {
        const MainMenu& menu = window->menu();
        EXPECT_EQ(menu.print->isEnabled(), menu.screenshot->isEnabled());
        EXPECT_EQ(menu.print->isEnabled(), menu.exportData->isEnabled());
        return menu.print->isEnabled();
    }
};

TEST_F(DisplayDialogTest, OpensAfterALoadAndOkLaysOutDrawsAndSaves) {
    MainWindow& w = openSmallFile();
    DisplayDialog& dialog = w.displayDialog();
    ASSERT_TRUE(dialog.isVisible());
    // The dialog is modal, so nothing else in the window takes input until it is closed.
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    // Without a saved configuration, what the render draws: every window checked on the first entries, the
    // strips on "Connect", "Pump", "Heating", 1, 1, peak filter on.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(dialog.windowCheck(n)->isChecked());
    EXPECT_EQ(dialog.windowList(1)->currentText(), "Radon (Pulses/h), sensor 1");
    EXPECT_EQ(dialog.windowList(3)->currentText(), "Pluviometer (mm H2O), sensor 1");
    EXPECT_EQ(dialog.stripList(3)->currentText(), "Heating");
    EXPECT_EQ(dialog.smoothingField(2)->text(), "1");
    EXPECT_EQ(dialog.cumulationField()->text(), "1");
    EXPECT_TRUE(dialog.peakFilter()->isChecked());
    // Unchecking a window disables its quantity list, and checking it again below enables the list
    // once more.
    dialog.windowCheck(1)->setChecked(false);
    EXPECT_FALSE(dialog.windowList(1)->isEnabled());
    EXPECT_EQ(dialog.allFrom()->text(), "03/02/2014");
    EXPECT_EQ(dialog.selectionTo()->text(), "03/02/2014");
    // The selection dates stay disabled while the whole period is chosen. They are enabled only
    // once the selection option is checked.
    EXPECT_FALSE(dialog.selectionFrom()->isEnabled());

    for (int n = 1; n <= 4; ++n)
        dialog.windowCheck(n)->setChecked(true);
    EXPECT_TRUE(dialog.windowList(1)->isEnabled());
    // Index 1 of window 2's list is the Bq/m3 radon entry, which window 2's label shows after OK.
    dialog.windowList(2)->setCurrentIndex(1);
    // The series hold 4 measurements: the smoothing is cut to 3, the cumulation to 2.
    dialog.smoothingField(3)->setText("9");
    dialog.cumulationField()->setText("5");
    // OK clamps the smoothing and cumulation to what the series allow, then lays out, draws and
    // saves.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ui.messages.empty());
    ChartArea& area = w.chartArea();
    EXPECT_EQ(area.measurementWindow(1).geometry(), QRect(8, 48, 776, 133));
    // Window 1 draws the cumulated series, which has two points here.
    EXPECT_EQ(area.chart(1).series().size(), 2u);
    EXPECT_EQ(area.measurementWindow(2).quantityLabel()->text(), "Radon (Bq/m3), sensor 1");
    EXPECT_EQ(area.measurementWindow(3).smoothingLabel()->text(), "Smoothing = 3");
    // The clamped values are written back into the dialog's own fields, not only applied to the
    // windows.
    EXPECT_EQ(dialog.smoothingField(3)->text(), "3");
    EXPECT_EQ(dialog.cumulationField()->text(), "2");
    EXPECT_TRUE(outputEntriesEnabled());
    // Every window is saved as checked, and courbe2=1 is the list index chosen for window 2; the
    // keys are written in this order with nothing between them.
    EXPECT_NE(settingsText().find("[DISPLAY]\r\nwindow1=1\r\nwindow2=1\r\nwindow3=1\r\nwindow4=1\r\n"
                                  "courbe1=0\r\ncourbe2=1\r\n"),
              std::string::npos);
    // The smoothing and cumulation are saved after clamping, and gsmfilter records the peak filter
    // box.
    EXPECT_NE(settingsText().find("lissage3=3\r\ncumul=2\r\ngsmfilter=1\r\n"), std::string::npos);

    // Closing every measurement window with its button disables the output entries.
    for (int n = 1; n <= 3; ++n)
        QTest::mouseClick(area.measurementWindow(n).closeButton(), Qt::LeftButton);
    // With windows 1 to 3 closed, the output entries are off.
    EXPECT_FALSE(outputEntriesEnabled());
    // A resize lays out again with the windows still closed.
    w.resize(900, 700);
    // The resize lays the area out again without reopening the closed windows.
    EXPECT_FALSE(area.measurementWindow(1).isVisible());
    EXPECT_FALSE(outputEntriesEnabled());

    // The display menu opens the dialog again from what was saved.
    dialog.windowCheck(1)->setChecked(false);
    // Reject drops the unchecked box, so the dialog reopened from the menu shows what OK saved
    // before.
    dialog.reject();
    w.menu().display->trigger();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowCheck(1)->isChecked());
    dialog.accept();
    EXPECT_TRUE(area.measurementWindow(1).isVisible());
    EXPECT_TRUE(outputEntriesEnabled());

    // Closing the file brings the start screen back.
    w.menu().close->trigger();
    EXPECT_TRUE(w.startScreenShown());
    // isVisibleTo checks the window's own hidden state relative to the area, whatever the main
    // window shows.
    EXPECT_FALSE(area.measurementWindow(1).isVisibleTo(&area));
}

// The charts, the read-outs and the activity belong to the file shown: a load (its display cancelled or not)
// and a close leave nothing of the file before.
TEST_F(DisplayDialogTest, NothingOfTheFileBeforeStays) {
    MainWindow& w = openSmallFile();
    DisplayDialog& dialog = w.displayDialog();
    ChartArea& area = w.chartArea();
    Chart& chart = area.chart(1);
    // demo.mra comes from the sample folder, so a second, different file is loaded over the first.
    const QString demo = toQString(fs::path(VELMOR_SAMPLES) / "demo.mra");
    // Draws window 1 on sensor 1's radon activity, then puts the cursor one pixel right of the
    // second measurement's column at mid-height. This fills the header time and window 1's value,
    // so that nothingLeft has something to see cleared.
    auto drawRadonAndPoint = [&] {
        dialog.windowCheck(1)->setChecked(true);
        dialog.windowList(1)->setCurrentIndex(kActivityPosition);
        dialog.accept();
        area.moveCursor(chart, {chart.columnOf(chart.series().x[1]) + 1, chart.plotRect().center().y()});
        ASSERT_FALSE(area.headerWindow().cursorTime()->text().isEmpty());
        ASSERT_FALSE(area.measurementWindow(1).valueField()->text().isEmpty());
    };
    // After a change of file, both read-outs are empty, the chart holds no series and its vertical
    // range maximum is back to 1.
    auto nothingLeft = [&] {
        EXPECT_TRUE(area.headerWindow().cursorTime()->text().isEmpty());
        EXPECT_TRUE(area.measurementWindow(1).valueField()->text().isEmpty());
        EXPECT_TRUE(chart.series().empty());
        EXPECT_EQ(chart.verticalRange().maximum, 1);
    };
    drawRadonAndPoint();
    w.openFile(demo);
    // Cancelling the display after the new load must still have dropped the old file's charts.
    dialog.reject();
    nothingLeft();
    // Nothing drawn: the activity says so rather than offer the period of the file before.
    w.menu().volumicActivity->trigger();
    // With no radon window drawn, the menu entry only shows this text and opens no dialog.
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Radon measurements (Bq/m3) must be displayed..."});
    EXPECT_FALSE(w.activityDialog().isVisible());

    w.menu().display->trigger();
    drawRadonAndPoint();
    w.menu().volumicActivity->trigger();
    // Once radon is drawn, the activity dialog starts at the first measurement of the file now
    // shown.
    EXPECT_EQ(w.activityDialog().startField()->value(), w.session().data().series.firstMeasurementTime);
    w.activityDialog().reject();
    w.menu().close->trigger();
    nothingLeft();
}

TEST_F(DisplayDialogTest, ASwatchChangeRecoloursTheLine) {
    MainWindow& w = openSmallFile();
    DisplayDialog& dialog = w.displayDialog();
    // chooseColour stands for the colour picker: it takes the current colour and returns the
    // chosen one. An invalid QColor means the choice was cancelled.
    dialog.chooseColour = [](const QColor&) { return QColor(0, 0, 255); };
    dialog.windowCheck(1)->setChecked(true);
    QTest::mouseClick(dialog.windowColour(1), Qt::LeftButton);
    // Setting the strip swatch directly must be saved like a picked colour.
    dialog.stripColour(2)->setColour(QColor(1, 2, 3));
    dialog.chooseColour = [](const QColor&) { return QColor(); }; // cancelled: no change
    QTest::mouseClick(dialog.windowColour(2), Qt::LeftButton);
    dialog.accept();

    EXPECT_EQ(w.chartArea().chart(1).colour(), QColor(0, 0, 255));
    // Window 2 keeps its colour, since the cancelled pick returned no valid colour.
    EXPECT_EQ(w.chartArea().windowColour(2), QColor(255, 106, 255));
    // Colours are saved as integers with blue in the high byte. QColor(1, 2, 3) becomes 3*65536 +
    // 2*256 + 1 = 197121, and pure blue 255 becomes 16711680.
    EXPECT_NE(settingsText().find("color1=16711680\r\ncolor2=16739071\r\ncolor3=221\r\n"
                                  "color41=52224\r\ncolor42=197121\r\n"),
              std::string::npos);
}

// An invalid selection date: a message naming it, the dialog stays open, nothing changes or is saved.
TEST_F(DisplayDialogTest, AnInvalidSelectionDateChangesNothing) {
    MainWindow& w = openSmallFile();
    DisplayDialog& dialog = w.displayDialog();
    const std::string before = settingsText();
    // The windows' visibility is snapshotted to prove that the unchecked window 2 is not applied
    // when OK fails.
    const auto visibleBefore = w.chartArea().displayState().windowVisible;
    dialog.windowCheck(2)->setChecked(false);
    dialog.selection()->setChecked(true);
    EXPECT_TRUE(dialog.selectionFrom()->isEnabled());
    // February has no 31st, so the date is rejected.
    dialog.selectionFrom()->setText("31/02/2014");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("31/02/2014"), std::string::npos);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(w.chartArea().displayState().windowVisible, visibleBefore);
    // Nothing is laid out, because OK stops before any window is placed.
    EXPECT_FALSE(w.chartArea().laidOut());
}

// Saved values that are no numbers open as saved and draw as the field rules make them.
TEST_F(DisplayDialogTest, AGarbageSectionStillDraws) {
    // The section is written before the window exists, so the dialog opens from it.
    writeBytes(directory / "velmor.ini", "[DISPLAY]\r\nwindow1=1\r\ncourbe1=banana\r\ncolor1=-5\r\n"
                                         "lissage1=zz\r\ncumul=-4\r\n");
    MainWindow& w = openSmallFile();
    DisplayDialog& dialog = w.displayDialog();
    // The saved text is shown as it stands until the field's rules apply on OK.
    EXPECT_EQ(dialog.smoothingField(1)->text(), "zz");
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w.chartArea().chart(1).series().size(), 3u);
    // color1=-5 gives way to window 1's default orange.
    EXPECT_EQ(w.chartArea().windowColour(1), QColor(255, 128, 64));
    EXPECT_NE(settingsText().find("lissage1=1\r\n"), std::string::npos);
    // The negative cumulation is saved as 1, its lowest value.
    EXPECT_NE(settingsText().find("cumul=1\r\n"), std::string::npos);
}

// Four sensors: every entry names its sensor and draws that sensor's series, and the read-outs and the
// activity follow the sensor a window draws.
class FourSensorsTest : public ChartAreaFixture {
protected:
    // Sets the header values the radon activity uses for this data, so the activity figures
    // checked below follow the sensors' pulse counts.
    FourSensorsTest() {
        data = makeFourSensorData(200);
        HeaderValues& h = data.header;
        h.field(1, sensor::kRadonCoefficient) = "1";
        h.field(1, sensor::kRadonBackgroundNoise) = "0";
        h.field(1, sensor::kBackgroundCountTime) = "72";
        for (int f : {sensor::kHumidityA2, sensor::kHumidityB2, sensor::kHumidityC2, sensor::kHumidityA3})
            h.field(1, f) = "0";
        h.field(1, sensor::kHumidityB3) = "1";
    }
    TempDir directory;
    // ui is declared before errors, since members are built in declaration order and errors keeps
    // a reference to ui.
    RecordingUserInterface ui;
    ErrorHandler errors{ui};
};

TEST_F(FourSensorsTest, EachEntryDrawsItsOwnSensor) {
    const SettingsFile settings(directory / "velmor.ini");
    // The dialog is built directly on the fixture's chart area, with no main window.
    DisplayDialog dialog(area, settings, errors);
    dialog.fillLists(data, Labels::english());
    dialog.showFor(data);
    // Each of the four sensors adds its own block of kEntriesPerSensor entries to every list.
    ASSERT_EQ(dialog.windowList(1)->count(), 4 * kEntriesPerSensor);
    // Sensor n's block starts at (n - 1) * kEntriesPerSensor, so sensor 3's temperature sits in
    // the third block at kTemperaturePosition.
    const int temperature3 = 2 * kEntriesPerSensor + kTemperaturePosition;
    const int radon2 = kEntriesPerSensor + kActivityPosition;
    EXPECT_EQ(dialog.windowList(1)->itemText(temperature3), "Temperature (\u00B0C), sensor 3");
    EXPECT_EQ(dialog.windowList(1)->itemText(5), "Battery Voltage (V)") << "the probe's own";
    for (int n = 1; n <= 4; ++n)
        dialog.windowCheck(n)->setChecked(true);
    dialog.windowList(1)->setCurrentIndex(temperature3);
    dialog.windowList(2)->setCurrentIndex(radon2);
    dialog.windowList(3)->setCurrentIndex(kActivityPosition);
    dialog.accept();
    ASSERT_FALSE(dialog.isVisible());

    EXPECT_EQ(area.chart(1).series().y[8], 30 + 1.0);
    EXPECT_EQ(area.chart(2).series().y[8], 200 + 8.0);
    EXPECT_EQ(area.chart(3).series().y[8], 100 + 8.0);
    EXPECT_EQ(area.measurementWindow(1).quantityLabel()->text(), "Temperature (\u00B0C), sensor 3");
    const Chart& chart = area.chart(1);
    area.moveCursor(area.chart(1), {chart.columnOf(chart.series().x[8]) + 1, chart.plotRect().center().y()});
    // The value field uses the current locale's decimal sign with three decimals.
    EXPECT_EQ(area.measurementWindow(1).valueField()->text(), QLocale().toString(31.0, 'f', 3));

    // The activity is that of the last window on radon in Bq/m3, with its sensor's raw pulses: window 3
    // (sensor 1, 1 pulse a measurement), then window 2 alone (sensor 2, 2 pulses a measurement).
    ActivityDialog activity(area, errors, ui);
    // DateTime counts in days, so adding 2/24 is two hours and adding 1/24 one hour.
    const DateTime start = kFirstTime + 2 / 24.0;
    // In the first pass, window 3 is the last radon window (sensor 1). Resetting window 3's
    // quantity in the second pass leaves window 2 (sensor 2). Its doubled pulses double the figure
    // from 4.0 to 8.0.
    for (const auto& [window3, iso] : {std::pair{true, "4.0"}, std::pair{false, "8.0"}}) {
        if (!window3)
            area.displayState().windowQuantity[3].reset();
        activity.openFor(data);
        activity.startField()->setValue(start);
        activity.endField()->setValue(start + 1 / 24.0);
        activity.apply();
        EXPECT_EQ(activity.isoField(0)->text(), iso) << "5 measurements in 1.25 hours";
        activity.reject();
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST(DisplayDialogAlone, OkNeedsTwoMeasurements) {
    TempDir directory;
    RecordingUserInterface ui;
    ErrorHandler errors(ui);
    const SettingsFile settings(directory / "velmor.ini");
    // With 0 or 1 measurements, OK is disabled, and accept leaves the dialog open without any
    // message.
    for (const int measurements : {0, 1, 2}) {
        SCOPED_TRACE(measurements);
        MeasurementData data = makeData(measurements);
        // area keeps a pointer to data, so data is declared first and outlives it.
        ChartArea area;
        area.setData(&data);
        DisplayDialog dialog(area, settings, errors);
        dialog.fillLists(data, Labels::english());
        dialog.showFor(data);
        EXPECT_EQ(dialog.okButton()->isEnabled(), measurements >= 2);
        dialog.accept();
        EXPECT_EQ(dialog.isVisible(), measurements < 2);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST(DisplayDialogAlone, FieldsFollowTheirRulesWhenLeft) {
    TempDir directory;
    RecordingUserInterface ui;
    ErrorHandler errors(ui);
    MeasurementData data = makeData(10);
    ChartArea area;
    const SettingsFile settings(directory / "velmor.ini");
    DisplayDialog dialog(area, settings, errors);
    dialog.fillLists(data, Labels::english());
    dialog.showFor(data);
    // Each typed text is paired with what the field holds once left. Smoothing turns a non-number
    // or 0 into 1 and caps at 10. Cumulation turns an empty field into 1 and caps at 20.
    const std::pair<QLineEdit*, std::vector<std::pair<QString, QString>>> cases[] = {
        {dialog.smoothingField(1), {{"ab", "1"}, {"0", "1"}, {"11", "10"}, {"7", "7"}}},
        {dialog.cumulationField(), {{"", "1"}, {"25", "20"}, {"12", "12"}}},
    };
    for (const auto& [field, texts] : cases)
        for (const auto& [typed, left] : texts) {
            field->setText(typed);
            // setText does not emit editingFinished, so the signal is emitted by hand to run the
            // field's rule.
            Q_EMIT field->editingFinished();
            EXPECT_EQ(field->text(), left) << typed.toStdString();
        }
}

} // namespace
} // namespace velmor::test
