// SPDX-License-Identifier: GPL-3.0-or-later
// A hand-edited velmor.ini with values no dialog would save: the render still draws, saying which value took
// its default, and the window stays on the screen.
#include "app/base/paths.hpp"
#include "app/display/render.hpp"
#include "app/shell/main_window.hpp"
#include "app_support.hpp"

#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

class HostileSettings : public ProgramFixture {};

TEST_F(HostileSettings, TheRenderDrawsAndTheWindowStaysOnTheScreen) {
    struct Case {
        std::string ini;
        const char* notice; // what standard error names, or nothing
    };
    // DISPLAY values outside their rules must be named on standard error. The extreme SETTINGS
    // geometry values are corrected silently.
    const Case cases[] = {
        {"[DISPLAY]\r\nwindow1=abc\r\n", "window1=abc"},
        {"[DISPLAY]\r\nwindow1=1\r\ncourbe1=2147483647\r\n", "courbe1=2147483647"},
        {"[DISPLAY]\r\nwindow1=1\r\ncourbe1=-1\r\ncolor1=-5\r\n", "color1=-5"},
        {"[SETTINGS]\r\nY=2147483647\r\nX=-2147483648\r\n", nullptr},
        {"[SETTINGS]\r\nWidth=2147483647\r\nHeigth=99999999\r\n", nullptr},
        {"[SETTINGS]\r\nWidth=-5\r\nHeigth=0\r\nX=99999\r\n", nullptr},
    };
    const fs::path demo = fs::path(VELMOR_SAMPLES) / "demo.mra";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        writeBytes(directory / "velmor.ini", c.ini);
        QString messages;
        QTextStream errors(&messages);
        // The render writes a 600 by 400 PNG of demo.mra, reading velmor.ini from the temporary
        // folder. It writes its notices to the text stream and must return 0.
        ASSERT_EQ(renderMeasurementFile({toQString(directory / "out.png"), toQString(demo), {600, 400}, {}},
                                        directory.path(), errors),
                  0);
        errors.flush();
        const QImage image(toQString(directory / "out.png"));
        // The pixels matching window 1's default colour exactly are counted, to prove the curve
        // was drawn despite the bad values.
        int orange = 0; // window 1's curve in its default colour
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                orange += image.pixelColor(x, y) == QColor(255, 128, 64);
        EXPECT_GT(orange, 50) << "window 1 drawn";
        if (c.notice)
            EXPECT_TRUE(messages.contains(QLatin1String(c.notice))) << messages.toStdString();
        else
            EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();

        MainWindow& w = makeWindow();
        // For an 800 by 600 screen, the window must fit in size, overlap the screen and not start
        // above its top edge.
        w.placeOnScreen({800, 600});
        const QRect shown = w.geometry();
        EXPECT_LE(shown.width(), 800);
        EXPECT_LE(shown.height(), 600);
        EXPECT_TRUE(QRect(0, 0, 800, 600).intersects(shown)) << shown.x() << "," << shown.y();
        EXPECT_GE(shown.y(), 0);
    }
}

} // namespace
} // namespace velmor::test
