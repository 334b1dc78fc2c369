// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "base/numbers.hpp"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace velmor {
namespace {

// Exact halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -1.5 gives -2. Values
// even slightly off a half round to the nearer integer, so 2.4999 gives 2 and 2.5001 gives 3.
TEST(Numbers, RoundsHalvesToEven) {
    const std::pair<double, double> cases[] = {{12.5, 12}, {13.5, 14},  {0.5, 0},    {1.5, 2},      {-0.5, 0},
                                               {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7, 7}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

// Leading blanks and one sign are accepted, and so is 2147483647, the largest 32-bit value.
// Trailing blanks, blank text, a point, an exponent, hexadecimal, a doubled sign and 2147483648
// are all refused.
TEST(Numbers, ParsesWholeNumbersStrictly) {
    EXPECT_EQ(tryParseInt("15"), 15);
    EXPECT_EQ(tryParseInt("  -7"), -7);
    EXPECT_EQ(tryParseInt("+2147483647"), 2147483647);
    for (const char* bad : {"", " ", "1.0", "15 ", "1e3", "abc", "2147483648", "--1", "0x10"})
        EXPECT_FALSE(tryParseInt(bad)) << '"' << bad << '"';
}

// The locale is switched to a comma locale to show that neither parsing nor formatting reads it.
// Blanks may surround a real, unlike a whole number. "1,5", NaN and infinity are refused. Only
// EXPECT is used, so the reset to "C" at the end always runs and later tests see the usual locale.
TEST(Numbers, ParsesRealsWithAPointWhateverTheLocale) {
    std::setlocale(LC_ALL, "fr_FR.UTF-8"); // a comma locale, if the machine has it, must change nothing
    EXPECT_EQ(tryParseReal("-0.2"), -0.2);
    EXPECT_EQ(tryParseReal(" 1.5e-3 "), 1.5e-3);
    EXPECT_EQ(tryParseReal("+4"), 4.0);
    for (const char* bad : {"", "1,5", "1.5x", "nan", "inf", "."})
        EXPECT_FALSE(tryParseReal(bad)) << '"' << bad << '"';
    EXPECT_EQ(formatFixed(20.0007, 3), "20.001");
    // A negative value that rounds to zero is written without its minus sign.
    EXPECT_EQ(formatFixed(-0.01, 1), "0.0");
    std::setlocale(LC_ALL, "C");
}

// ConversionError keeps the offending text. located() returns a new error that carries a file name
// and line, and its message puts "file, line N:" before the quoted text.
TEST(Numbers, ConversionErrorNamesTheTextAndWhereItWasFound) {
    try {
        parseInt("12a");
        // Reached only if parseInt fails to throw.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.offendingText(), "12a");
        const ConversionError located = error.located("meas.mra", 37);
        EXPECT_STREQ(located.what(), "meas.mra, line 37: \"12a\" is not a valid integer value");
        EXPECT_EQ(located.line(), 37);
    }
}

// What an error message quotes stays short and readable whatever the file holds.
TEST(Numbers, ErrorsNameWhatWasFoundReadably) {
    EXPECT_EQ(describeFound(""), "an empty line");
    // Control characters are written as escapes, so the NUL becomes \x00 and the tab and carriage
    // return become \t and \r.
    EXPECT_EQ(describeFound(std::string("a\0b\tc\r", 6)), "\"a\\x00b\\tc\\r\"");
    const std::string longLine(5'000'000, '7');
    // However long the line, only its first 60 characters are quoted, followed by an ellipsis.
    EXPECT_EQ(describeFound(longLine), "\"" + std::string(60, '7') + "\u2026\"");
    // The 59 letters plus two two-byte characters make 61 characters. The cut after 60 characters
    // keeps the first accented character whole, so the limit is counted in characters, not bytes.
    EXPECT_EQ(describeFound(std::string(59, 'x') + "\u00E9\u00E9"),
              "\"" + std::string(59, 'x') + "\u00E9\u2026\"")
        << "cut between characters, not inside one";
    const ConversionError huge(longLine, "is not a valid integer value");
    // Even the 5-million-character value leaves a message under 120 bytes.
    EXPECT_LT(std::string(huge.what()).size(), 120u);
    EXPECT_STREQ(ConversionError("", "is not a valid integer value").what(),
                 "an empty value is not a valid integer value");
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

// The fixed-decimal fast path must give the same digits as the general conversion for every value.
TEST(Numbers, FixedDecimalsAgreeWithTheGeneralConversion) {
    // The fixed list mixes negative zero, halves, decimals with no exact binary form such as 0.35
    // and 1019.35, negatives that round to zero, and a large value.
    std::vector<double> values = {0.0, -0.0, 0.25, 0.35,     1014.25, 1019.35,     -0.04,   -0.05,
                                  0.5, 1.5,  2.5,  999.9999, 1e11,    -123456.789, 20.0007, 49.8};
    // The loop adds values stepping by 0.0125 from -125 upward. The small k × 1e-7 term moves most
    // of them off binary-exact quarters.
    for (int k = 0; k < 20000; ++k)
        values.push_back((k - 10000) * 0.0125 + k * 1e-7);
    for (double value : values)
        for (int decimals = 0; decimals <= 3; ++decimals) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            std::string expected = buffer;
            // snprintf keeps the sign of a negative value that rounds to zero, giving "-0.0".
            // formatFixed writes "0.0", so the expected text drops a leading minus when only zeros
            // and a point follow.
            if (expected.starts_with('-') && expected.find_first_not_of("-0.") == std::string::npos)
                expected.erase(0, 1);
            ASSERT_EQ(formatFixed(value, decimals), expected) << value << " with " << decimals;
        }
}

} // namespace
} // namespace velmor
