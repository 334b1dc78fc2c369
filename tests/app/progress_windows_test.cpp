// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation and reading windows: texts, animation, Cancel, and the program blocked behind them.
#include "app/operations/reading_window.hpp"
#include "app_support.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace velmor::test {
namespace {

using ProgressWindows = ProgramFixture;

// Shows the reading window over a visible main window and follows one reading: the counts,
// operation text and percentage set on the ReadingWindow must all appear on its ReadingDialog, and
// a Cancel press must become an abort request that lasts until the window is shown again.
TEST_F(ProgressWindows, ReadingWindowCancelRequestsAnAbortUntilShownAgain) {
    MainWindow& w = makeWindow();
    w.show();
    ReadingWindow& reading = w.readingWindow();
    ReadingDialog& dialog = reading.dialog();
    reading.setNextMaintenance("April 2008");
    reading.setRecordsToRead(2880);
    reading.show();

    EXPECT_EQ(dialog.windowTitle(), "Reading Probe...");
    EXPECT_EQ(dialog.operation(), "Reading Probe... Please Wait !");
    EXPECT_EQ(dialog.nextMaintenance(), "April 2008");
    EXPECT_TRUE(dialog.animationRunning());
    // While shown, the dialog is the application's active modal widget, so the main window behind
    // it takes no input.
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
    EXPECT_FALSE(reading.abortRequested());

    reading.setRecordsRead(1200);
    reading.setOperation("Processing Data... Please Wait !");
    reading.setProgress(40);
    EXPECT_EQ(dialog.recordsToRead(), "2880");
    EXPECT_EQ(dialog.recordsRead(), "1200");
    EXPECT_EQ(dialog.percent(), 40);

    // The click only records the request: abortRequested() turns true, the button is disabled so
    // it cannot be pressed twice, and the operation text changes to the aborting message.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(reading.abortRequested());
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    EXPECT_EQ(dialog.operation(), "Aborting Operation... Please Wait !");

    // Closing must lift the modal block, and a later show must clear the abort flag and re-enable
    // Cancel, so one cancelled reading does not carry into the next.
    reading.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    reading.show();
    EXPECT_FALSE(reading.abortRequested());
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
    reading.close();
}

// The first show finds the animation picture and runs it; the second show comes after the picture
// is removed from the test directory.
TEST_F(ProgressWindows, CalculationWindowAndAMissingAnimation) {
    MainWindow& w = makeWindow();
    CalculationWindow& calculation = w.calculationWindow();
    calculation.show();
    EXPECT_EQ(calculation.dialog().windowTitle(), "Calculation...");
    EXPECT_EQ(calculation.dialog().operation(), "Calculating Data. Please Wait...");
    EXPECT_TRUE(calculation.dialog().animationRunning());
    calculation.close();

    // Neither in the program directory nor beside the test program: the window works without its picture.
    std::filesystem::remove(directory / "runningdog.gif");
    calculation.show();
    // Without the picture the animation is off, but the dialog still opens.
    EXPECT_FALSE(calculation.dialog().animationRunning());
    EXPECT_TRUE(calculation.dialog().isVisible());
    calculation.close();
}

} // namespace
} // namespace velmor::test
