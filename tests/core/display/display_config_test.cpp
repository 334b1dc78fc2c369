// SPDX-License-Identifier: GPL-3.0-or-later
// The section "DISPLAY" of the settings file: defaults, the round trip with its key order and colour
// encoding, and values that are not what they should be.
#include "display/display_config.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

TEST(DisplayConfig, WithoutASectionEveryKeyTakesItsDefault) {
    TempDir directory;
    writeBytes(directory / "velmor.ini", "[SETTINGS]\r\nWidth=900\r\n");
    const SettingsFile settings(directory / "velmor.ini");
    EXPECT_FALSE(hasDisplayConfig(settings));
    const DisplayConfig config = readDisplayConfig(settings);
    // A first start proposes charts: every window, on the first entries of the lists.
    EXPECT_EQ(config, firstStartDisplayConfig());
    EXPECT_EQ(config.windows, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(config.curves, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(config.stripCurves, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(config.colours, (std::array<std::uint32_t, 3>{4227327, 16739071, 221}));
    EXPECT_EQ(config.stripColours, (std::array<std::uint32_t, 3>{52224, 52224, 52224}));
    EXPECT_TRUE(config.peakFilter);
}

TEST(DisplayConfig, WritesTheKeysInTheirOrderAndReadsThemBack) {
    TempDir directory;
    writeBytes(directory / "velmor.ini", "[SETTINGS]\r\nWidth=900\r\n");
    const SettingsFile settings(directory / "velmor.ini");
    DisplayConfig config;
    config.windows = {true, false, true, true};
    config.curves = {2, 0, 5};
    config.stripCurves = {8, 1, 0};
    config.colours = {0xFF0000, 0x00FF00, 0x0000FF};
    config.smoothing = {"3", "10", "1"};
    config.cumulation = "4";
    config.peakFilter = false;

    writeDisplayConfig(settings, config);

    EXPECT_EQ(readBytes(directory / "velmor.ini"),
              "[SETTINGS]\r\nWidth=900\r\n\r\n[DISPLAY]\r\n"
              "window1=1\r\nwindow2=0\r\nwindow3=1\r\nwindow4=1\r\n"
              "courbe1=2\r\ncourbe2=0\r\ncourbe3=5\r\ncourbe41=8\r\ncourbe42=1\r\ncourbe43=0\r\n"
              "color1=16711680\r\ncolor2=65280\r\ncolor3=255\r\n"
              "color41=52224\r\ncolor42=52224\r\ncolor43=52224\r\n"
              "lissage1=3\r\nlissage2=10\r\nlissage3=1\r\ncumul=4\r\ngsmfilter=0\r\n");
    EXPECT_TRUE(hasDisplayConfig(settings));
    EXPECT_EQ(readDisplayConfig(settings), config);
}

TEST(DisplayConfig, GarbageGivesTheDefaultsAndAnyNonZeroIsTrue) {
    TempDir directory;
    writeBytes(directory / "velmor.ini", "[DISPLAY]\r\nwindow1=7\r\nwindow2=yes\r\ncourbe1=x\r\ncourbe2=-3\r\n"
                                         "color1=-1\r\ncolor2=16777216\r\ncolor3=abc\r\nlissage1=zz\r\n"
                                         "gsmfilter=0\r\n");
    const DisplayConfig config = readDisplayConfig(SettingsFile(directory / "velmor.ini"));
    EXPECT_TRUE(config.windows[0]);
    EXPECT_FALSE(config.windows[1]);
    EXPECT_EQ(config.curves[0], 0);
    EXPECT_EQ(config.curves[1], -3); // a position the list cannot hold: nothing is drawn
    EXPECT_EQ(config.colours, DisplayConfig{}.colours);
    EXPECT_EQ(config.smoothing[0], "zz"); // stored as text; the field rules apply when it is used
    EXPECT_FALSE(config.peakFilter);
}

} // namespace
} // namespace velmor::test
