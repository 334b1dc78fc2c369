// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header as the probe stores it: every field a single-byte text "label;value;" in a 256-byte slot,
// followed by filler. Shared by the link, which parses slots, and the simulated probe, which stores them.

#include <span>
#include <string>
#include <string_view>

namespace velmor {

// The value of a slot (Windows-1252 bytes, filler included), as UTF-8: the text between the first and the
// second ";", empty when the slot holds fewer than two.
std::string headerSlotValue(std::span<const unsigned char> slot);

// The stored text of a field, as UTF-8: the master label, or the sensor label followed by the sensor
// number, then ";", the value and ";".
std::string headerFieldText(std::string_view label, int block, std::string_view value);

} // namespace velmor
