// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/display_fields.hpp"

#include "base/errors.hpp"
#include "base/numbers.hpp"

#include <algorithm>

namespace velmor {

namespace {

std::string limitedField(std::string_view text, int maximum) {
    // "abc" or "0" gives "1". With maximum 20, "25" gives "20". "07" passes and stays "07", since
    // the typed text is returned rather than the parsed number.
    const auto value = tryParseInt(text);
    if (!value || *value < 1)
        return "1";
    if (*value > maximum)
        return formatInt(maximum);
    return std::string(text);
}

DateTime rangeLimit(const std::string& typed, const std::string& whole, DateTime exact) {
    // An unchanged whole-file text keeps the exact first or last time, including its time of day,
    // which the date pattern drops.
    if (typed == whole)
        return exact;
    if (auto date = parseDateTime(typed, kDatePattern))
        return *date;
    // Only a selection text that differs from the whole-file text and does not parse reaches the
    // throw.
    throw ConversionError(typed, "is not a valid date");
}

} // namespace

std::string clampSmoothingWidth(std::string_view text) {
    return limitedField(text, kMaxSmoothing);
}

std::string clampCumulation(std::string_view text) {
    return limitedField(text, kMaxCumulation);
}

int cutCumulation(int cumulation, std::size_t measurements) noexcept {
    // Seven measurements with cumulation 5 give 7 < 10, so the cumulation becomes 3. One
    // measurement gives 0, which the max raises to 1. A negative cumulation counts as 0 in the
    // test and ends as 1.
    if (measurements < 2 * static_cast<std::size_t>(std::max(cumulation, 0)))
        cumulation = static_cast<int>(measurements / 2);
    return std::max(cumulation, 1);
}

int cutSmoothing(int width, std::size_t measurements) noexcept {
    // Width 10 with 6 measurements becomes 5. With 0 measurements it becomes -1, and the max
    // raises it to 1. A negative width skips the cut and ends as 1.
    if (width >= 0 && static_cast<std::size_t>(width) >= measurements)
        width = static_cast<int>(measurements) - 1;
    return std::max(width, 1);
}

DisplayRange resolveDisplayRange(const RangeFields& fields, DateTime first, DateTime last) {
    // The whole file uses first and last exactly, with no text round trip.
    if (!fields.selection)
        return {first, last};
    return {rangeLimit(fields.selectionFrom, fields.allFrom, first),
            rangeLimit(fields.selectionTo, fields.allTo, last)};
}

RangeFields shownRangeFields(bool selection, bool selectionReset, DateTime first, DateTime last,
                             const DisplayRange& current) {
    RangeFields fields;
    fields.selection = selection;
    fields.allFrom = formatDateTime(first, kDatePattern);
    fields.allTo = formatDateTime(last, kDatePattern);
    // After a reset both selection texts equal the whole-file texts, so resolveDisplayRange keeps
    // the exact end times.
    fields.selectionFrom = selectionReset ? fields.allFrom : formatDateTime(current.start, kDatePattern);
    fields.selectionTo = selectionReset ? fields.allTo : formatDateTime(current.end, kDatePattern);
    return fields;
}

} // namespace velmor
