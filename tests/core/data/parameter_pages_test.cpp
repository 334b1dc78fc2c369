// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "data/configuration_bits.hpp"
#include "data/parameter_pages.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(ParameterPages, InvertBitsReversesTheLowByteAndDropsTheRest) {
    // invertBits mirrors the eight low bits, so bit 0 swaps with bit 7 and 1 becomes 128. Bits
    // above 7 are dropped, as 0x1FF shows. The loop checks that applying it twice returns each
    // byte.
    EXPECT_EQ(invertBits(1), 128);
    EXPECT_EQ(invertBits(0b1100'0010), 0b0100'0011);
    EXPECT_EQ(invertBits(0x1FF), 0xFF);
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(invertBits(invertBits(value)), value);
}

TEST(ParameterPages, ConfigurationGroupsPutTheHighestBitOnTheLeft) {
    // Box 0 is the leftmost of its group.
    EXPECT_EQ(configurationValue({0, 1}), 128);
    EXPECT_EQ(configurationValue({1, 0}), 32768);
    EXPECT_EQ(configurationBoxes(448), (ConfigurationBoxes{invertBits(1), invertBits(0xC0)}));
    for (std::int32_t value : {0, 1, 448, 4544, 0xFFFF, 0x8001})
        EXPECT_EQ(configurationValue(configurationBoxes(value)), value);
    // 0x10448 loses bit 16 and comes back as 448.
    EXPECT_EQ(configurationValue(configurationBoxes(0x10000 + 448)), 448) << "bits above 15 have no box";
}

// Shown volts are the tenths divided by 10 without trailing zeros: 30 shows "3" and -5 shows
// "-0.5". A leading blank is accepted.
TEST(ParameterPages, BatteryVoltsAreTenthsShownShortAndStoredHalvesToEven) {
    struct Case {
        const char* tenths;
        const char* volts;
    };
    for (const Case& c : {Case{"36", "3.6"}, Case{"30", "3"}, Case{"0", "0"}, Case{"125", "12.5"},
                          Case{"-5", "-0.5"}, Case{" 36", "3.6"}})
        EXPECT_EQ(batteryVoltsShown(c.tenths), c.volts) << c.tenths;
    // Storing multiplies the volts by 10 and rounds halves to even: 3.25 gives 32.5, then 32, and
    // 3.649 gives 36.49, then 36. "3.", ".5" and exponent forms are accepted.
    for (const Case& c :
         {Case{"32", "3.25"}, Case{"34", "3.35"}, Case{"36", "3.6"}, Case{"30", "3"}, Case{"30", "3."},
          Case{"5", ".5"}, Case{"36", "3.649"}, Case{"-5", "-0.5"}, Case{"36", "0.36e1"}})
        EXPECT_EQ(batteryTenthsStored(c.volts), c.tenths) << c.volts;
    // The header value must be a whole number, and the stored side refuses a decimal comma and
    // empty text.
    EXPECT_THROW(batteryVoltsShown("3.6"), ConversionError) << "the header holds whole tenths";
    EXPECT_THROW(batteryVoltsShown("abc"), ConversionError);
    EXPECT_THROW(batteryTenthsStored("3,6"), ConversionError);
    EXPECT_THROW(batteryTenthsStored(""), ConversionError);
}

// CRLF, a lone LF, a lone CR and a semicolon each become one tab, and tabs are shown as line
// breaks. A semicolon is therefore shown as a line break and never comes back.
TEST(ParameterPages, CommentLinesAndSemicolonsBecomeTabs) {
    EXPECT_EQ(commentStored("a\r\nb;c"), "a\tb\tc");
    EXPECT_EQ(commentStored("a\nb\rc"), "a\tb\tc");
    EXPECT_EQ(commentShown("a\tb\tc"), "a\nb\nc");
    EXPECT_EQ(commentStored(commentShown("first line\tsecond")), "first line\tsecond");
}

TEST(ParameterPages, NextMaintenanceAdds366DaysAYear) {
    // Whole years keep the same "mm/yyyy" month. For example, 732 days from January 2014 is still
    // January 2016.
    EXPECT_EQ(nextMaintenance("01/2014", "2"), "01/2016");
    EXPECT_EQ(nextMaintenance("03/2015", "1"), "03/2016");
    EXPECT_EQ(nextMaintenance("12/2019", "0"), "12/2019");
    EXPECT_EQ(nextMaintenance("02/2023", "9"), "02/2032");
    // A month above 12, a one-digit month, empty text, letters or a year count that is not a
    // number all throw ConversionError.
    for (const char* month : {"13/2015", "1/2015", "", "ab/cdef"})
        EXPECT_THROW(nextMaintenance(month, "1"), ConversionError) << month;
    EXPECT_THROW(nextMaintenance("01/2015", "x"), ConversionError);
}

TEST(ParameterPages, PeriodIsCutAt240Minutes) {
    // Periods above 240 become "240". Shorter values, "0" and empty text pass unchanged.
    EXPECT_EQ(cutPeriod("500"), "240");
    EXPECT_EQ(cutPeriod("241"), "240");
    EXPECT_EQ(cutPeriod("240"), "240");
    EXPECT_EQ(cutPeriod("15"), "15");
    EXPECT_EQ(cutPeriod("0"), "0") << "the initialisation refuses it, not the field";
    EXPECT_EQ(cutPeriod(""), "");
}

TEST(ParameterPages, AlarmGridFollowsTheAlarmAndBuzzerBits) {
    // 448 sets bits 6, 7 and 8, all three alarms, but not bit 12. So every zone enables its three
    // LED boxes but not its buzzer box.
    const AlarmGridEnabling noBuzzer = alarmGridEnabling(448);
    EXPECT_EQ(noBuzzer.alarm, (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(noBuzzer.buzzer);
    for (int zone = 0; zone < kAlarmZones; ++zone)
        EXPECT_EQ(noBuzzer.boxes[zone], (std::array<bool, 4>{true, true, true, false})) << zone;

    // 4544 = 448 + 4096 adds bit 12, the buzzer, and every box of every zone is enabled.
    const AlarmGridEnabling all = alarmGridEnabling(4544);
    for (int zone = 0; zone < kAlarmZones; ++zone)
        EXPECT_EQ(all.boxes[zone], (std::array<bool, 4>{true, true, true, true})) << zone;

    // Alarm 2 only, buzzer on: the LEDs of zone 0 always, zone 2 with its buzzer; zones 1 and 3 nothing.
    const AlarmGridEnabling second = alarmGridEnabling((1 << 7) | (1 << 12));
    EXPECT_EQ(second.boxes[0], (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(second.boxes[1], (std::array<bool, 4>{}));
    EXPECT_EQ(second.boxes[2], (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(second.boxes[3], (std::array<bool, 4>{}));
}

TEST(ParameterPages, AlarmWordDropsTheBitsOfDisabledBoxes) {
    // The word sets AboveT3's buzzer and red LED plus bits 4 to 7.
    const std::uint32_t word =
        withAlarmOutput(withAlarmOutput(0, AlarmZone::AboveT3, AlarmOutput::Buzzer, true), AlarmZone::AboveT3,
                        AlarmOutput::RedLed, true) |
        0xF0u; // bits 4 to 7 have no box
    // Only enabled boxes are shown. With 448 the buzzer box is disabled, so only the red LED
    // survives alarmWord, and bits 4 to 7 are lost in either case.
    const AlarmBoxes shown = alarmBoxesShown(word, alarmGridEnabling(448).boxes);
    EXPECT_TRUE(shown[3][2]);
    EXPECT_FALSE(shown[3][3]) << "the buzzer is off";
    EXPECT_EQ(alarmWord(shown), withAlarmOutput(0, AlarmZone::AboveT3, AlarmOutput::RedLed, true));
    EXPECT_EQ(alarmWord(alarmBoxesShown(word, alarmGridEnabling(4544).boxes)), word & ~0xF0u);
}

TEST(ParameterPages, RadonCoefficientLockIsMasterBit9) {
    // Bit 9 is 512. 448 sets only bits 6 to 8, so it is unlocked.
    EXPECT_TRUE(radonCoefficientLocked(1 << 9));
    EXPECT_FALSE(radonCoefficientLocked(448));
}

} // namespace
} // namespace velmor
