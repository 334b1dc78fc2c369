// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cp1252.hpp"
#include "base/datetime.hpp"
#include "base/text_fields.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// The serial day count puts day 0 at midnight on 1899-12-30 and stores the time of day as a
// fraction. For example, 2000-01-01 at 12:00 is 36526 days plus 0.5, and 18:00 adds 0.75.
// 1900-03-01 lands on 61 because the count holds only 28 days for February 1900. Each case is
// checked both ways, so encoding and decoding must agree exactly.
TEST(DateTime, CountsDaysFromTheLastDaysOf1899) {
    const std::pair<CivilDateTime, double> cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},    {{1899, 12, 31, 0, 0, 0}, 1.0},     {{1900, 3, 1, 0, 0, 0}, 61.0},
        {{2000, 1, 1, 12, 0, 0}, 36526.5}, {{2014, 2, 3, 18, 0, 0}, 41673.75},
    };
    for (const auto& [civil, expected] : cases) {
        // encodeDateTime gives an empty result for a refused date, so dereferencing it here
        // depends on every case in the table being a real date.
        EXPECT_DOUBLE_EQ(*encodeDateTime(civil), expected);
        EXPECT_EQ(decodeDateTime(expected), civil);
    }
}

// Month 13, 29 February of a common year, 31 April and day 0 are refused, as are hour 24, minute
// 60 and second 60. 2016 is a leap year, so its 29 February is accepted.
TEST(DateTime, RefusesImpossibleDatesAndTimes) {
    EXPECT_FALSE(encodeDateTime(2014, 13, 1));
    EXPECT_FALSE(encodeDateTime(2014, 2, 29));
    EXPECT_TRUE(encodeDateTime(2016, 2, 29));
    EXPECT_FALSE(encodeDateTime(2014, 4, 31));
    EXPECT_FALSE(encodeDateTime(2014, 1, 0));
    EXPECT_FALSE(encodeDateTime(2014, 1, 1, 24, 0, 0));
    EXPECT_FALSE(encodeDateTime(2014, 1, 1, 0, 60, 0));
    EXPECT_FALSE(encodeDateTime(2014, 1, 1, 0, 0, 60));
}

// Checks that the fractional day keeps whole seconds through a round trip. ASSERT stops at the
// first mismatch and reports which second failed.
TEST(DateTime, EverySecondOfADayDecodesToItself) {
    for (int second = 0; second < 86400; ++second) {
        // For example, second 3725 splits into 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 62 % 60 = 2
        // minutes and 3725 % 60 = 5 seconds.
        const CivilDateTime civil{2031, 12, 31, second / 3600, second / 60 % 60, second % 60};
        ASSERT_EQ(decodeDateTime(*encodeDateTime(civil)), civil) << second;
    }
}

// The patterns put the day before the month, so 3 February 2014 reads "03/02/2014" and a short
// date keeps two year digits.
TEST(DateTime, FormatsAndParsesThePrograms_Patterns) {
    const DateTime t = *encodeDateTime(2014, 2, 3, 14, 5, 9);
    EXPECT_EQ(formatDateTime(t, kDateTimeSecondsPattern), "03/02/2014 14:05:09");
    EXPECT_EQ(formatDateTime(t, kShortDatePattern), "03/02/14");
    EXPECT_EQ(formatDateTime(t, kTimePattern), "14:05");
    EXPECT_EQ(formatDateTime(t, "mm/yyyy"), "02/2014");
    // The pattern has no seconds, so the parsed time must equal the same instant with seconds at
    // zero.
    EXPECT_EQ(parseDateTime("03/02/2014 14:05", kDateTimePattern), *encodeDateTime(2014, 2, 3, 14, 5, 0));
    // Parsing is strict: a one-digit day, an impossible date and text left over after the pattern
    // each give an empty result.
    EXPECT_FALSE(parseDateTime("3/02/2014 14:05", kDateTimePattern));
    EXPECT_FALSE(parseDateTime("31/02/2014 14:05", kDateTimePattern));
    EXPECT_FALSE(parseDateTime("03/02/2014 14:05x", kDateTimePattern));
}

// headerLineValue returns the text between the first and second semicolons, or empty text when
// there is no semicolon or nothing between them. fieldBefore returns the whole text when the
// separator is missing, and fieldAfter returns empty text when the separator ends the line.
TEST(TextFields, TakeTheTextAroundTheFirstSeparator) {
    EXPECT_EQ(headerLineValue("Integration Time (mn);15;"), "15");
    EXPECT_EQ(headerLineValue("Label;;"), "");
    EXPECT_EQ(headerLineValue("Label without separator"), "");
    EXPECT_EQ(headerLineValue("Label;a;b;"), "a");
    EXPECT_EQ(fieldBefore("no separator", ';'), "no separator");
    EXPECT_EQ(fieldAfter("last;", ';'), "");
}

// All 256 byte values are converted to UTF-8 and back and must come out unchanged. A character the
// code page cannot hold, as in the last case, becomes "?".
TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("\xB0"), "\u00B0");
    EXPECT_EQ(cp1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(utf8ToCp1252("\u00E9t\u00E9 \u20AC \u4E2D"), "\xE9t\xE9 \x80 ?");
}

} // namespace
} // namespace velmor
