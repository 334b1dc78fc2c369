// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 18 quantities a measurement series holds, numbered as the lists and the label tables number them.

#include <cstddef>

namespace velmor {

enum class Quantity : int {
    RadonPulses = 1,
    RadonActivity,
    Pluviometer,
    Temperature,
    Pressure,
    Humidity,
    SensorSupply,
    Battery,
    Shocks,
    // The status flags, bits 0 to 8 of the master status word in that order, then bit 9.
    Connect,
    Pump,
    Heating,
    Alarm1,
    Alarm2,
    Alarm3,
    LowBattery,
    ExtMemory,
    Power,
};

inline constexpr int kQuantityCount = 18;

constexpr int quantityNumber(Quantity quantity) noexcept {
    return static_cast<int>(quantity);
}
// Element of a table that holds one entry per quantity.
constexpr std::size_t quantitySlot(Quantity quantity) noexcept {
    return static_cast<std::size_t>(quantityNumber(quantity) - 1);
}
// The flag of bit 0 to 8 of the master status word.
constexpr Quantity statusFlag(int bit) noexcept {
    return static_cast<Quantity>(quantityNumber(Quantity::Connect) + bit);
}

} // namespace velmor
