// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe and sensor configuration bits and the alarm-output word.

#include "data/quantity.hpp"

#include <cstdint>

namespace velmor {

constexpr int bitOf(std::uint32_t value, int n) noexcept {
    return static_cast<int>((value >> n) & 1u);
}

enum class ProbeConfigBit : int {
    LcdScreen = 0,
    LcdBacklight = 1,
    Keyboard = 2,
    UsbPort = 3,
    Rs232Port = 4,
    GsmLink = 5,
    RadonAlarm1 = 6,
    RadonAlarm2 = 7,
    RadonAlarm3 = 8,
    LockedRadonCoefficient = 9,
    Pump = 10,
    Heating = 11,
    Buzzer = 12,
    DisplayDebugInformation = 14,
    Modbus = 15,
};

enum class SensorConfigBit : int {
    RadonCounter = 0,
    Pluviometer = 1,
    Temperature = 2,
    Pressure = 3,
    Battery = 4,
    Reserved5 = 5,
    Humidity = 6,
    ShockSensor = 7,
    HumidityCompensation = 8,
    UnitBqPerLitre = 9,
};

constexpr bool hasBit(std::uint32_t value, ProbeConfigBit bit) noexcept {
    return bitOf(value, int(bit)) != 0;
}
constexpr bool hasBit(std::uint32_t value, SensorConfigBit bit) noexcept {
    return bitOf(value, int(bit)) != 0;
}

// Alarm-output word: byte z holds the outputs of radon zone z.
enum class AlarmZone : int { BelowT1 = 0, T1ToT2 = 1, T2ToT3 = 2, AboveT3 = 3 };
enum class AlarmOutput : int { GreenLed = 0, OrangeLed = 1, RedLed = 2, Buzzer = 3 };

constexpr bool alarmOutput(std::uint32_t word, AlarmZone zone, AlarmOutput output) noexcept {
    return bitOf(word, int(zone) * 8 + int(output)) != 0;
}

constexpr std::uint32_t withAlarmOutput(std::uint32_t word, AlarmZone zone, AlarmOutput output,
                                        bool on) noexcept {
    const std::uint32_t mask = 1u << (int(zone) * 8 + int(output));
    return on ? (word | mask) : (word & ~mask);
}

} // namespace velmor

namespace velmor {

// The quantity each sensor configuration bit 1 to 6 offers (bit 0, the radon counter, offers both radon
// quantities).
constexpr Quantity sensorBitQuantity(int bit) noexcept {
    constexpr Quantity kOffered[] = {Quantity::Pluviometer, Quantity::Temperature, Quantity::Pressure,
                                     Quantity::Battery,     Quantity::RadonPulses, Quantity::Humidity};
    return kOffered[bit - 1];
}

} // namespace velmor
