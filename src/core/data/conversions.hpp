// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw probe readings into physical values. Every sensor reading is converted with the coefficients of
// sensor block 1, whichever sensor it belongs to; the integration period comes from master field 4.

#include "data/header_values.hpp"

#include <array>
#include <cstdint>

namespace velmor {

// The coefficients of sensor block 1 that the conversions use, read once from their header texts.
struct SensorCoefficients {
    double radonCoefficient = 0; // RC
    double backgroundNoise = 0;  // BGN, pulses per hour
    double pressureOffset = 0;   // POFF, mBar
    std::array<double, 4> pressureA{}, pressureB{}, pressureC{};
    double humidityA2 = 0, humidityB2 = 0, humidityC2 = 0, humidityA3 = 0, humidityB3 = 0;

    // Throws ConversionError naming the first text that is not a number. Empty pressure texts count as 0.
    static SensorCoefficients fromHeader(const HeaderValues& header);
};

double calcBattery(int raw) noexcept;
// count x 60 / Pmin, rounded. A period of 0 minutes gives 0 rather than a division by zero.
std::int64_t calcPulsesPerHour(std::int32_t count, std::int32_t periodMinutes) noexcept;
// What the net pulse rate times the radon coefficient is divided by to give Bq/m3: the humidity compensation
// of the sensor, 1 when the coefficients give none.
double humidityFactor(double humidity, double temperature, const SensorCoefficients& k) noexcept;
// Net pulse rate times the radon coefficient, divided by the humidity compensation factor; never negative.
// Unrounded, so that a figure too large to be a count can be told (absurd coefficients).
double radonActivity(std::int32_t count, double humidity, double temperature, std::int32_t periodMinutes,
                     const SensorCoefficients& k) noexcept;
std::int64_t calcRadonActivity(std::int32_t count, double humidity, double temperature,
                               std::int32_t periodMinutes, const SensorCoefficients& k) noexcept;
constexpr int calcPluviometer(int raw) noexcept {
    return raw;
}
double calcTemperature(int raw) noexcept;
double calcPressure(int raw, double temperature, const SensorCoefficients& k) noexcept;
double calcSupply(int raw) noexcept;
double calcHumidity(int raw, double temperature) noexcept;

} // namespace velmor
