// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared date-time: days since 30 December 1899 00:00 as a double, the fraction being the time of day.
// Differences times 1440 give minutes, times 24 hours.

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

using DateTime = double;

struct CivilDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// Nothing when a component is out of range (month 13, 31 April, 24 h, 60 min ...).
std::optional<DateTime> encodeDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0, int millisecond = 0) noexcept;
std::optional<DateTime> encodeDateTime(const CivilDateTime& civil) noexcept;
// Rounded to the millisecond, so that a time encoded from whole seconds decodes to the same seconds.
CivilDateTime decodeDateTime(DateTime value) noexcept;

// The present local date and time.
DateTime nowLocal();

// Formats with the patterns the program's texts use: "dd", "mm", "yyyy", "yy", "hh", "nn", "ss";
// every other character is copied. "mm" after "hh" is still the month: minutes are always "nn".
std::string formatDateTime(DateTime value, std::string_view pattern);

// Parses a text written with one of the same patterns (fields must have the pattern's digits).
std::optional<DateTime> parseDateTime(std::string_view text, std::string_view pattern) noexcept;

inline constexpr std::string_view kDatePattern = "dd/mm/yyyy";
inline constexpr std::string_view kShortDatePattern = "dd/mm/yy";
inline constexpr std::string_view kTimePattern = "hh:nn";
inline constexpr std::string_view kDateTimePattern = "dd/mm/yyyy hh:nn";
inline constexpr std::string_view kDateTimeSecondsPattern = "dd/mm/yyyy hh:nn:ss";

} // namespace velmor
