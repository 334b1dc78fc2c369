// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/temporary_code.hpp"

#include "base/numbers.hpp"

namespace velmor {

std::optional<std::string> encodePassword(DateTime date) {
    const auto day = roundToInt(date);
    // Worked example: day 12345 has the digits "12345" with sum 15, so s is "15", and the code is
    // s[1] d[4] d[2] d[0] d[1] d[3] s[0], which is "5531241".
    if (day < 1 || day > kLastCodeDay)
        return std::nullopt;
    std::string d = formatInt(day);
    // Pads to five digits, so day 42 becomes "00042". The range check above keeps d at no more
    // than five characters, so the count never goes negative.
    d.insert(0, 5 - d.size(), '0');
    int sum = 0;
    for (char c : d)
        sum += c - '0';
    // The sum of five digits is at most 45, so s always has exactly two characters.
    const std::string s = (sum < 10 ? "0" : "") + formatInt(sum);
    return std::string{s[1], d[4], d[2], d[0], d[1], d[3], s[0]};
}

std::optional<long> decodePassword(std::string_view text) noexcept {
    if (text.size() != 7)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    // Positions count from 1, matching the layout built by encodePassword.
    auto digit = [&](int position) { return static_cast<long>(text[position - 1] - '0'); };
    // For "5531241", check is 1*10+5 = 15. The digit sum of positions 2 to 6 is 5+3+1+2+4 = 15, so
    // the code holds, and the day rebuilt from positions 4, 5, 3, 6, 2 is 12345.
    const long check = digit(7) * 10 + digit(1);
    const long sum = digit(2) + digit(3) + digit(4) + digit(5) + digit(6);
    const long day = (((digit(4) * 10 + digit(5)) * 10 + digit(3)) * 10 + digit(6)) * 10 + digit(2);
    if (sum != check || day == 0)
        return std::nullopt;
    return day;
}

} // namespace velmor
