// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Temporary maintenance codes: seven digits that carry their expiry day (days since 30 December 1899, five
// digits) shuffled with the two digits of their digit sum.

#include "base/datetime.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// The last day a code can carry: 99999, 13 October 2173.
inline constexpr long kLastCodeDay = 99'999;

// The code of the day of date (rounded to a whole day); nothing for a day outside 1 to 99999, which five
// digits cannot carry (day 0 would give a code that reads as "not a code").
std::optional<std::string> encodePassword(DateTime date);

// The day a code carries; nothing when the text is not seven digits whose check sum holds, or carries day 0
// (which no code is made for).
std::optional<long> decodePassword(std::string_view text) noexcept;

} // namespace velmor
