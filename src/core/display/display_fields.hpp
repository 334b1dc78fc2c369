// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display dialog's rules on its fields: what the smoothing and cumulation fields become when left, the
// cuts "OK" applies to them, and the display range the date fields give.

#include "base/datetime.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

inline constexpr int kMaxSmoothing = 10;
inline constexpr int kMaxCumulation = 20;

// Leaving the smoothing field: not a whole number or below 1 gives "1", above 10 gives "10"; otherwise the
// text stays as typed.
std::string clampSmoothingWidth(std::string_view text);
// Leaving the cumulation field: the same with 20 as the upper limit.
std::string clampCumulation(std::string_view text);

// "OK" cuts the cumulation to half the number of measurements (L) when L < 2 x cumulation, and a smoothing
// width to L - 1 when it is at least L. Neither goes below 1, whatever L.
int cutCumulation(int cumulation, std::size_t measurements) noexcept;
int cutSmoothing(int width, std::size_t measurements) noexcept;

struct DisplayRange {
    DateTime start = 0;
    DateTime end = 0;
};

// The texts of the dialog's date fields ("dd/mm/yyyy").
struct RangeFields {
    bool selection = false; // "Display Selection" chosen
    std::string allFrom, allTo;
    std::string selectionFrom, selectionTo;
};

// The whole file, or the selection: a selection date equal to the whole file's keeps that end's exact time,
// any other date stands for 00:00 of that day (so a typed end day itself lies outside the range).
// Throws ConversionError naming a selection text that is not a valid date.
DisplayRange resolveDisplayRange(const RangeFields& fields, DateTime first, DateTime last);

// The texts the dialog shows when it opens: the whole file, and the selection (the whole file again after a
// load, else the display range).
RangeFields shownRangeFields(bool selection, bool selectionReset, DateTime first, DateTime last,
                             const DisplayRange& current);

} // namespace velmor
