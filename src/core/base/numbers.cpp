// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/numbers.hpp"

#include "base/errors.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmor {

namespace {
bool isBlank(char c) {
    // Only space and tab count as blanks, not line ends.
    return c == ' ' || c == '\t';
}

std::string_view skipLeadingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}
} // namespace

std::optional<std::int32_t> tryParseInt(std::string_view text) noexcept {
    // Blanks are skipped only at the front. A trailing blank fails the digit test below.
    text = skipLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // At most 12 digits keeps value * 10 far inside the 64-bit range before the 32-bit check. A
    // sign with nothing after it leaves an empty text and is refused.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    // The check comes after the sign is applied, so "-2147483648" is accepted and "2147483648" is
    // refused.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t parseInt(std::string_view text) {
    if (auto value = tryParseInt(text))
        return *value;
    throw ConversionError(std::string(text), "is not a valid integer value");
}

std::optional<double> tryParseReal(std::string_view text) noexcept {
    // Blanks are trimmed on both sides. A leading "+" is removed because std::from_chars does not
    // accept one, and std::from_chars reads "." without regard to the locale.
    text = skipLeadingBlanks(text);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // All of the text must be consumed. Overflow, infinity and NaN are refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double parseReal(std::string_view text) {
    if (auto value = tryParseReal(text))
        return *value;
    throw ConversionError(std::string(text), "is not a valid floating point value");
}

double roundHalfEven(double value) noexcept {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless someone changed it;
    // do the tie test explicitly so that nothing outside can change our results.
    double floor = std::floor(value);
    // Examples: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which is odd, so the result
    // is -2.
    double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::int64_t roundToInt(double value) noexcept {
    double rounded = roundHalfEven(value);
    // NaN fails both comparisons, so it gives 0, as does any value beyond about ±9.2e18, which
    // keeps the cast inside the 64-bit range.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
        return 0;
    return static_cast<std::int64_t>(rounded);
}

std::string formatInt(std::int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatFixed(double value, int decimals) {
    // Fast path, same digits as the general one: with a 64-bit mantissa, value x 10^decimals (decimals up to
    // 3) is exact, so rounding it half to even is the correct rounding of the exact binary value.
    if constexpr (std::numeric_limits<long double>::digits >= 64) {
        if (decimals >= 0 && decimals <= 3 && std::fabs(value) < 1e12) {
            static constexpr long double kScale[] = {1.0L, 10.0L, 100.0L, 1000.0L};
            // Example: the double nearest 2.675 lies just below it, so at 2 decimals scaled is
            // 267.4999… and the result is "2.67".
            const long double scaled = static_cast<long double>(value) * kScale[decimals];
            long double whole = std::floor(scaled);
            const long double rest = scaled - whole;
            if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0))
                whole += 1;
            auto units = static_cast<long long>(whole);
            // The sign is written only when the rounded units are below 0, so -0.0004 at 3
            // decimals gives "0.000".
            const bool negative = units < 0;
            if (negative)
                units = -units;
            char digits[32];
            char* end = std::to_chars(digits, digits + sizeof digits, units).ptr;
            std::string text;
            if (negative)
                text += '-';
            const auto count = static_cast<int>(end - digits);
            // With no more digits than decimals, the integer part is "0" and zeros pad the
            // fraction: units 5 at 3 decimals gives "0.005".
            if (count <= decimals)
                text.append("0");
            else
                text.append(digits, static_cast<std::size_t>(count - decimals));
            if (decimals > 0) {
                text += '.';
                text.append(static_cast<std::size_t>(std::max(0, decimals - count)), '0');
                text.append(end - std::min(count, decimals), end);
            }
            return text == "-0" || (negative && units == 0) ? text.substr(1) : text;
        }
    }
    char buffer[400];
    // When the digits do not fit in the buffer, the result is the text "NAN".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return "NAN";
    std::string text(buffer, result.ptr);
    // A minus sign in front of nothing but zeros is dropped: -0.04 at 1 decimal becomes "0.0".
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1); // "-0.0" reads as a fault in a table
    return text;
}

} // namespace velmor
