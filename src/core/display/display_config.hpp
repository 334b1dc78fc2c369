// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display dialog's choices as the settings file keeps them (section "DISPLAY"): list positions rather
// than names, colours as 0x00BBGGRR, the smoothing and cumulation fields as their texts.

#include "files/settings.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace velmor {

inline constexpr const char* kDisplaySection = "DISPLAY";

struct DisplayConfig {
    std::array<bool, 4> windows{};        // measurement windows 1 to 3, then the control-data window
    std::array<int, 3> curves{};          // list positions (from 0) of windows 1 to 3
    std::array<int, 3> stripCurves{};     // list positions of strips 1 to 3
    std::array<std::uint32_t, 3> colours{4227327, 16739071, 221};
    std::array<std::uint32_t, 3> stripColours{52224, 52224, 52224};
    std::array<std::string, 3> smoothing{"1", "1", "1"};
    std::string cumulation = "1";
    bool peakFilter = true;

    friend bool operator==(const DisplayConfig&, const DisplayConfig&) = default;
};

// Whether the settings file holds a display configuration at all (any of its keys).
bool hasDisplayConfig(const SettingsFile& settings);
// What a first start proposes, with no section "DISPLAY" yet: the three windows on the first three entries
// of the list and the control data on "Connect", "Pump" and "Heating".
DisplayConfig firstStartDisplayConfig();
// Without a section, firstStartDisplayConfig(). Otherwise missing keys and values that are not whole numbers
// take the defaults; a colour outside 0 to 0xFFFFFF too.
DisplayConfig readDisplayConfig(const SettingsFile& settings);
// Writes window keys, list keys, colour keys, smoothing keys, "cumul", "gsmfilter", in that order, in one
// replacement of the file. Throws FileError.
void writeDisplayConfig(const SettingsFile& settings, const DisplayConfig& config);

} // namespace velmor
