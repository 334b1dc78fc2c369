// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the parameter pages that do not depend on a widget: how a header text is shown in an edit
// field and how the edited text goes back, the configuration bit groups, the alarm-output grid and the
// computed fields. Conversions that fail throw ConversionError naming the text; the pages show it and stay as
// they were.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

// The low 8 bits of value in reverse order (bit i becomes bit 7 - i); higher bits are dropped.
constexpr int invertBits(int value) noexcept {
    int result = 0;
    for (int i = 0; i < 8; ++i)
        if ((value >> i) & 1)
            result |= 1 << (7 - i);
    return result;
}

// A configuration word shown as two groups of eight boxes, " MSB " (bits 15 to 8) and " LSB " (bits 7 to 0),
// the leftmost box of each group being its highest bit. Box i of a group is bit i of its byte here.
struct ConfigurationBoxes {
    int msb = 0;
    int lsb = 0;
    friend bool operator==(const ConfigurationBoxes&, const ConfigurationBoxes&) = default;
};
ConfigurationBoxes configurationBoxes(std::int32_t value) noexcept;
std::int32_t configurationValue(ConfigurationBoxes boxes) noexcept;
// True when box `index` (0 = leftmost) of a group byte is ticked.
constexpr bool boxTicked(int groupByte, int index) noexcept {
    return ((groupByte >> index) & 1) != 0;
}

// Field 10, the minimum battery voltage in tenths of a volt, shown in volts in the shortest form ("36" shows
// as "3.6") and stored back as tenths rounded half to even ("3.25" becomes "32").
std::string batteryVoltsShown(std::string_view tenths);
std::string batteryTenthsStored(std::string_view volts);

// The comment keeps its line breaks as TAB; a ";" typed by the user becomes a TAB too, since the probe would
// cut the value there.
inline constexpr int kCommentLength = 240;
std::string commentShown(std::string_view stored);  // TAB -> "\n"
std::string commentStored(std::string_view edited); // "\r\n", "\n", "\r" and ";" -> TAB

// "Next Maintenance" from "Last Maintenance" (mm/yyyy) and the interval in years: the first day of that month
// plus 366 days a year, as mm/yyyy. Throws ConversionError when either text cannot be read.
std::string nextMaintenance(std::string_view lastMaintenance, std::string_view intervalYears);

// The measurement period leaves its field cut to 240 minutes; any other text stays as typed.
inline constexpr int kLongestPeriod = 240;
std::string cutPeriod(std::string_view period);

// The radon coefficient can be changed only while master bit 9 ("Locked Radon Coefficient") is clear.
bool radonCoefficientLocked(std::int32_t probeConfiguration) noexcept;

// The alarm-output grid of the measurement page: row z is radon zone z, column c output c (green, orange, red
// LED, buzzer), the box being bit c of byte z of the alarm-output word.
inline constexpr int kAlarmZones = 4;
inline constexpr int kAlarmOutputs = 4;
using AlarmBoxes = std::array<std::array<bool, kAlarmOutputs>, kAlarmZones>;

struct AlarmGridEnabling {
    std::array<bool, 3> alarm{}; // alarms 1 to 3: threshold fields, captions and rows 1 to 3
    bool buzzer = false;         // the "Buzzer" column
    AlarmBoxes boxes{};          // which boxes can be ticked
};
AlarmGridEnabling alarmGridEnabling(std::int32_t probeConfiguration) noexcept;
// The boxes shown for a word: ticked where the word's bit is set and the box is enabled.
AlarmBoxes alarmBoxesShown(std::uint32_t word, const AlarmBoxes& enabled) noexcept;
std::uint32_t alarmWord(const AlarmBoxes& ticked) noexcept;

} // namespace velmor
