// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/password_check.hpp"
#include "access/temporary_code.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(TemporaryCode, KnownCode) {
    const DateTime day = *encodeDateTime(2000, 1, 1); // day 36526, digit sum 22
    EXPECT_EQ(encodePassword(day), "2653622");
    // A quarter day later, at 06:00, gives the same code, because only the whole day counts.
    EXPECT_EQ(encodePassword(day + 0.25), "2653622");
    EXPECT_EQ(decodePassword("2653622"), 36526);
}

TEST(TemporaryCode, EveryDayRoundTrips) {
    const long first = static_cast<long>(*encodeDateTime(2000, 1, 1));
    // Every day from 01/01/2000 to kLastCodeDay must give a seven-character code that decodes back
    // to that same day.
    for (long day = first; day <= kLastCodeDay; ++day) {
        const auto code = encodePassword(static_cast<DateTime>(day));
        ASSERT_TRUE(code) << day;
        ASSERT_EQ(code->size(), 7u) << day;
        ASSERT_EQ(decodePassword(*code), day) << *code;
    }
    // The last day that has a code falls on 13/10/2173.
    EXPECT_EQ(formatDateTime(kLastCodeDay, kDatePattern), "13/10/2173");
}

// Day 0, negative days and any day after kLastCodeDay give no code, while day 1 still does.
TEST(TemporaryCode, DaysFiveDigitsCannotCarry) {
    EXPECT_FALSE(encodePassword(0));
    EXPECT_FALSE(encodePassword(-3));
    EXPECT_FALSE(encodePassword(kLastCodeDay + 1));
    EXPECT_EQ(encodePassword(1), "1100000");
}

// The refused texts include one digit changed from a valid code, six or eight characters, the
// empty text, a letter, a space, a sign and mixed letters and digits; each decodes to nullopt.
TEST(TemporaryCode, RefusedTexts) {
    for (const char* text : {"2653623", "3653622", "2653612", "0000000", "265362", "26536222", "", "265a622",
                             "2653 22", "+653622", "mirtal5", "MIRTAL52"})
        EXPECT_EQ(decodePassword(text), std::nullopt) << text;
}

// The check runs at 15:30 on 12/12/2026.
TEST(PasswordCheck, Verdicts) {
    const DateTime today = *encodeDateTime(2026, 12, 12, 15, 30);
    const std::string todayCode = *encodePassword(*encodeDateTime(2026, 12, 12));
    const std::string yesterdayCode = *encodePassword(*encodeDateTime(2026, 12, 11));
    const std::string nextYearCode = *encodePassword(*encodeDateTime(2027, 12, 12));
    struct Case {
        std::string text;
        PasswordVerdict verdict;
    };
    // Case and a trailing space make a text Wrong; today's and next year's codes pass, yesterday's
    // fails.
    for (const Case& c :
         {Case{"mirtal52", PasswordVerdict::Maintenance}, Case{"mirtal52873", PasswordVerdict::Administrator},
          Case{"MIRTAL52", PasswordVerdict::Wrong}, Case{"mirtal52 ", PasswordVerdict::Wrong},
          Case{todayCode, PasswordVerdict::TemporaryCode}, Case{nextYearCode, PasswordVerdict::TemporaryCode},
          Case{yesterdayCode, PasswordVerdict::Wrong}, Case{"1234567", PasswordVerdict::Wrong},
          Case{"", PasswordVerdict::Wrong}})
        EXPECT_EQ(checkPassword(c.text, today), c.verdict) << c.text;
    // Valid to the last minute of its day.
    EXPECT_EQ(checkPassword(todayCode, *encodeDateTime(2026, 12, 12, 23, 59, 59)),
              PasswordVerdict::TemporaryCode);
    // At midnight of the next day, today's code is refused.
    EXPECT_EQ(checkPassword(todayCode, *encodeDateTime(2026, 12, 13)), PasswordVerdict::Wrong);
}

} // namespace
} // namespace velmor
