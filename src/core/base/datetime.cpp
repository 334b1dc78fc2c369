// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/datetime.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

namespace velmor {

namespace {
using namespace std::chrono;

// Day 0 of the date-time is 30 December 1899.
constexpr sys_days kEpoch = sys_days(year{1899} / December / 30);
constexpr double kMillisecondsPerDay = 86'400'000.0;

// Digits are collected lowest first, then written as padding zeros and the digits in reverse. The
// sign goes before the padding, so -5 with width 2 gives "-05".
void appendPadded(std::string& out, long value, int width) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = count; i < width; ++i)
        out += '0';
    while (count > 0)
        out += digits[--count];
}
} // namespace

std::optional<DateTime> encodeDateTime(int y, int m, int d, int h, int n, int s, int ms) noexcept {
    // Here the day is only checked for being at least 1. Its upper bound is left to
    // year_month_day::ok(), which refuses 31 April or 29 February in a common year.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || h < 0 || h > 23 || n < 0 || n > 59 || s < 0 ||
        s > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok())
        return std::nullopt;
    double days = static_cast<double>((sys_days(date) - kEpoch).count());
    // Example: 29 December 1899 06:00 has days -1 and fraction 0.25, so it encodes as -1.25, not
    // -0.75.
    double fraction = (((h * 60.0 + n) * 60.0 + s) * 1000.0 + ms) / kMillisecondsPerDay;
    // Before the epoch the fraction still counts forward from midnight of the day, as the date-time defines.
    return days >= 0 ? days + fraction : days - fraction;
}

std::optional<DateTime> encodeDateTime(const CivilDateTime& c) noexcept {
    return encodeDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
}

CivilDateTime decodeDateTime(DateTime value) noexcept {
    // A value that is not finite or lies beyond 3e6 days decodes to the default CivilDateTime,
    // which is the epoch.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    // Truncation toward zero splits off the day. The fraction is taken as an absolute value
    // because a negative date-time stores its time of day with a minus sign.
    double wholeDays = std::trunc(value);
    long long milliseconds = std::llround(std::fabs(value - wholeDays) * kMillisecondsPerDay);
    long long dayCount = static_cast<long long>(wholeDays);
    // Rounding can reach a whole day, for instance a fraction of 0.9999999999. That day then moves
    // one away from zero and the time becomes midnight.
    if (milliseconds >= 86'400'000LL) {
        milliseconds -= 86'400'000LL;
        dayCount += value >= 0 ? 1 : -1;
    }
    year_month_day date{kEpoch + days{dayCount}};
    CivilDateTime civil;
    civil.year = static_cast<int>(date.year());
    civil.month = static_cast<int>(static_cast<unsigned>(date.month()));
    civil.day = static_cast<int>(static_cast<unsigned>(date.day()));
    civil.hour = static_cast<int>(milliseconds / 3'600'000);
    civil.minute = static_cast<int>(milliseconds / 60'000 % 60);
    civil.second = static_cast<int>(milliseconds / 1000 % 60);
    civil.millisecond = static_cast<int>(milliseconds % 1000);
    return civil;
}

// localtime_r gives the local calendar time. A leap second's tm_sec of 60 would be refused by
// encodeDateTime, so it is clamped to 59, and a failed encoding yields 0, the epoch.
DateTime nowLocal() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec > 59 ? 59 : local.tm_sec)
        .value_or(0.0);
}

std::string formatDateTime(DateTime value, std::string_view pattern) {
    CivilDateTime c = decodeDateTime(value);
    std::string out;
    out.reserve(pattern.size() + 4);
    for (std::size_t i = 0; i < pattern.size();) {
        std::string_view rest = pattern.substr(i);
        // "yyyy" is tested before "yy" so that four y's are not taken as two two-digit years.
        if (rest.starts_with("yyyy")) {
            appendPadded(out, c.year, 4);
            i += 4;
        } else if (rest.starts_with("yy")) {
            // 2024 gives "24".
            appendPadded(out, c.year % 100, 2);
            i += 2;
        } else if (rest.starts_with("dd")) {
            appendPadded(out, c.day, 2);
            i += 2;
        } else if (rest.starts_with("mm")) {
            appendPadded(out, c.month, 2);
            i += 2;
        } else if (rest.starts_with("hh")) {
            appendPadded(out, c.hour, 2);
            i += 2;
        } else if (rest.starts_with("nn")) {
            appendPadded(out, c.minute, 2);
            i += 2;
        } else if (rest.starts_with("ss")) {
            appendPadded(out, c.second, 2);
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::optional<DateTime> parseDateTime(std::string_view text, std::string_view pattern) noexcept {
    CivilDateTime c{};
    // The date starts at the epoch day, so a pattern without date fields such as kTimePattern
    // parses to a time of day alone. Unparsed time fields stay 0.
    c.year = 1899;
    c.month = 12;
    c.day = 30;
    std::size_t t = 0;
    // Reads exactly `count` characters, all of which must be digits; a sign or blank fails it.
    auto digits = [&](int count, int& into) {
        if (t + count > text.size())
            return false;
        int value = 0;
        for (int k = 0; k < count; ++k) {
            char ch = text[t + k];
            if (ch < '0' || ch > '9')
                return false;
            value = value * 10 + (ch - '0');
        }
        into = value;
        t += count;
        return true;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        std::string_view rest = pattern.substr(i);
        bool ok = true;
        if (rest.starts_with("yyyy")) {
            ok = digits(4, c.year);
            i += 4;
        } else if (rest.starts_with("yy")) {
            ok = digits(2, c.year);
            // Two-digit years are always taken as 2000 to 2099, so "99" gives 2099.
            c.year += 2000;
            i += 2;
        } else if (rest.starts_with("dd")) {
            ok = digits(2, c.day);
            i += 2;
        } else if (rest.starts_with("mm")) {
            ok = digits(2, c.month);
            i += 2;
        } else if (rest.starts_with("hh")) {
            ok = digits(2, c.hour);
            i += 2;
        } else if (rest.starts_with("nn")) {
            ok = digits(2, c.minute);
            i += 2;
        } else if (rest.starts_with("ss")) {
            ok = digits(2, c.second);
            i += 2;
        } else {
            // Any other pattern character must appear literally at the same place in the text.
            ok = t < text.size() && text[t] == pattern[i];
            ++t;
            ++i;
        }
        if (!ok)
            return std::nullopt;
    }
    // Text left over after the pattern makes the parse fail.
    if (t != text.size())
        return std::nullopt;
    // Range checks happen only here, so "31/04/2024" fails at this point and not during the scan.
    return encodeDateTime(c);
}

} // namespace velmor
