// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/parameter_pages.hpp"

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "data/configuration_bits.hpp"

#include <cstdlib>

namespace velmor {

// Splits the low 16 bits of the configuration into its high byte and its low byte, passing each
// through invertBits. Bits above 15 are dropped.
ConfigurationBoxes configurationBoxes(std::int32_t value) noexcept {
    const auto word = static_cast<std::uint32_t>(value);
    return {invertBits(static_cast<int>((word >> 8) & 0xFFu)), invertBits(static_cast<int>(word & 0xFFu))};
}

std::int32_t configurationValue(ConfigurationBoxes boxes) noexcept {
    // Reassembles the two box bytes in the reverse order: the low byte comes from lsb, and the
    // high byte, times 256, from msb.
    return invertBits(boxes.lsb) + invertBits(boxes.msb) * 256;
}

// Turns a stored count of tenths into volts text. "36" gives "3.6", "40" gives "4" with no
// trailing ".0", and "-5" gives "-0.5", because the sign is taken apart and the digits come from
// the magnitude.
std::string batteryVoltsShown(std::string_view tenths) {
    const std::int64_t value = parseInt(tenths);
    const std::int64_t magnitude = std::llabs(value);
    std::string text = value < 0 ? "-" : "";
    text += formatInt(magnitude / 10);
    if (magnitude % 10 != 0)
        text += "." + formatInt(magnitude % 10);
    return text;
}

std::string batteryTenthsStored(std::string_view volts) {
    // The text is parsed as typed first. An exponent form uses this value directly, times ten.
    const double value = parseReal(volts);
    // Times ten by moving the decimal point in the text, so that "3.35" gives exactly 33.5 and rounds to even
    // as typed rather than as its nearest double happens to lie.
    std::string text(volts);
    const auto point = text.find('.');
    if (text.find_first_of("eE") != std::string::npos)
        return formatInt(roundToInt(value * 10));
    // Examples: "3" becomes "30", "3.35" becomes "33.5" and then 34 when rounded, and "3." becomes
    // "30".
    if (point == std::string::npos)
        text += '0';
    else if (point + 1 < text.size())
        std::swap(text[point], text[point + 1]);
    else
        text[point] = '0';
    return formatInt(roundToInt(parseReal(text)));
}

// Stored comments hold their line breaks as tabs, so each tab is shown as a line feed.
std::string commentShown(std::string_view stored) {
    std::string text;
    text.reserve(stored.size());
    for (char c : stored)
        text += c == '\t' ? '\n' : c;
    return text;
}

// Reverses commentShown, except that ';' also becomes a tab and so does not come back. For
// example, "a\r\nb;c" is stored as "a\tb\tc".
std::string commentStored(std::string_view edited) {
    std::string text;
    text.reserve(edited.size());
    for (std::size_t i = 0; i < edited.size(); ++i) {
        const char c = edited[i];
        if (c == '\r' && i + 1 < edited.size() && edited[i + 1] == '\n')
            continue; // CR LF is one line break
        text += (c == '\r' || c == '\n' || c == ';') ? '\t' : c;
    }
    return text;
}

std::string nextMaintenance(std::string_view lastMaintenance, std::string_view intervalYears) {
    // Turns the month text "mm/yyyy" into the first day of that month, so it can be read with the
    // full date pattern.
    const std::string firstDay = "01/" + std::string(lastMaintenance);
    const auto start = parseDateTime(firstDay, kDatePattern);
    if (!start)
        throw ConversionError(std::string(lastMaintenance), "is not a valid month (mm/yyyy)");
    const int years = parseInt(intervalYears);
    // Adds 366 days per year of interval to the first of the month. A year is at most 366 days, so
    // a positive interval never lands before the intended month. Only the month and year are kept.
    return formatDateTime(*start + 366.0 * years, "mm/yyyy");
}

std::string cutPeriod(std::string_view period) {
    const auto minutes = tryParseInt(period);
    // Only a whole number above kLongestPeriod is cut to that limit. Text that is not an integer
    // is returned unchanged.
    return minutes && *minutes > kLongestPeriod ? formatInt(kLongestPeriod) : std::string(period);
}

bool radonCoefficientLocked(std::int32_t probeConfiguration) noexcept {
    return hasBit(static_cast<std::uint32_t>(probeConfiguration), ProbeConfigBit::LockedRadonCoefficient);
}

AlarmGridEnabling alarmGridEnabling(std::int32_t probeConfiguration) noexcept {
    const auto c = static_cast<std::uint32_t>(probeConfiguration);
    AlarmGridEnabling grid;
    grid.alarm = {hasBit(c, ProbeConfigBit::RadonAlarm1), hasBit(c, ProbeConfigBit::RadonAlarm2),
                  hasBit(c, ProbeConfigBit::RadonAlarm3)};
    grid.buzzer = hasBit(c, ProbeConfigBit::Buzzer);
    const int buzzer = static_cast<int>(AlarmOutput::Buzzer);
    for (int zone = 0; zone < kAlarmZones; ++zone) {
        // Zone 0 is always enabled. Each later zone z is enabled only when radon alarm bit z is
        // set, and the buzzer column only when the buzzer bit is set.
        const bool rowOn = zone == 0 || grid.alarm[static_cast<std::size_t>(zone - 1)];
        for (int output = 0; output < kAlarmOutputs; ++output)
            grid.boxes[zone][output] = rowOn && (output != buzzer || grid.buzzer);
    }
    return grid;
}

AlarmBoxes alarmBoxesShown(std::uint32_t word, const AlarmBoxes& enabled) noexcept {
    AlarmBoxes boxes{};
    for (int zone = 0; zone < kAlarmZones; ++zone)
        for (int output = 0; output < kAlarmOutputs; ++output)
            boxes[zone][output] = enabled[zone][output] && bitOf(word, zone * 8 + output) != 0;
    return boxes;
}

// Ignores the enabling grid, so every ticked box becomes a bit whatever its enabling. For example,
// a red LED ticked in zone 2 sets bit 18.
std::uint32_t alarmWord(const AlarmBoxes& ticked) noexcept {
    std::uint32_t word = 0;
    for (int zone = 0; zone < kAlarmZones; ++zone)
        for (int output = 0; output < kAlarmOutputs; ++output)
            if (ticked[zone][output])
                word |= 1u << (zone * 8 + output);
    return word;
}

} // namespace velmor
