// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one check of a parameter set before it goes to a probe, shared by the parameter dialog ("Load File",
// "Write Probe", "Initialize") and the tool (`params write`, `init --params`): a probe must be able to store
// every field and give it back unchanged, and the program must be able to read what it then records.

#include "data/header_values.hpp"
#include "data/labels.hpp"

#include <optional>
#include <string>

namespace velmor {

inline constexpr int kMaxParameterSensors = 4; // the sensors a measurement file can hold
inline constexpr int kLongestPeriodMinutes = 240;

// Why the set cannot be written, naming the field, its value and the rule; nothing when it can:
// - the sensor count a whole number 0 to 4, the period whole minutes 1 to 240;
// - the fields the probe and the program compute with (configuration words, thresholds, coefficients):
//   empty or a finite number (a whole one where the field is a whole number);
// - every text of blocks 0 to the sensor count within its slot ("label;value;" of at most 256 bytes for the
//   master, one 61-byte packet for a sensor), without ";" (the end of a stored value) and without control
//   bytes other than TAB (the comment's line breaks), in characters Windows-1252 holds.
std::optional<std::string> parameterSetRefusal(const HeaderValues& header, const Labels& labels);

} // namespace velmor
