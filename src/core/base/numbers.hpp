// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number parsing and formatting that never depends on the user's locale: "." is the decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// Whole number in the 32-bit range: optional leading blanks, optional sign, decimal digits, nothing after.
std::optional<std::int32_t> tryParseInt(std::string_view text) noexcept;
// As tryParseInt; throws ConversionError naming the text when it is not a whole number.
std::int32_t parseInt(std::string_view text);

// Real number with "." as separator (optional exponent); blanks around it are allowed, nothing else.
std::optional<double> tryParseReal(std::string_view text) noexcept;
double parseReal(std::string_view text);

// Nearest integer, halves to the even neighbour (the rounding the probe's files were written with).
double roundHalfEven(double value) noexcept;
std::int64_t roundToInt(double value) noexcept;

std::string formatInt(std::int64_t value);
// Fixed notation with the given number of decimals, "." as separator.
std::string formatFixed(double value, int decimals);

} // namespace velmor
