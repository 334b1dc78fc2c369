// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/conversions.hpp"

#include "base/numbers.hpp"

#include <cmath>

namespace velmor {

namespace {
// Sensor block 1 is the first sensor block; every coefficient below is read from it.
constexpr int kCoefficientBlock = 1;

// An empty text gives 0 without being parsed. Any other text is parsed, so it must be a number.
double optionalReal(const HeaderValues& header, int f) {
    const std::string& text = header.field(kCoefficientBlock, f);
    return text.empty() ? 0.0 : parseReal(text);
}

// Evaluates a plain cubic in t. With c = {1, 2, 0, 0} and t = 3 it gives 1 + 6 = 7.
double cubic(const std::array<double, 4>& c, double t) {
    return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t;
}
} // namespace

// The radon and humidity texts go straight to parseReal, while the pressure texts go through
// optionalReal. Only the pressure fields may therefore be left empty.
SensorCoefficients SensorCoefficients::fromHeader(const HeaderValues& header) {
    auto real = [&](int f) { return parseReal(header.field(kCoefficientBlock, f)); };
    SensorCoefficients k;
    k.radonCoefficient = real(sensor::kRadonCoefficient);
    k.backgroundNoise = real(sensor::kRadonBackgroundNoise);
    k.humidityA2 = real(sensor::kHumidityA2);
    k.humidityB2 = real(sensor::kHumidityB2);
    k.humidityC2 = real(sensor::kHumidityC2);
    k.humidityA3 = real(sensor::kHumidityA3);
    k.humidityB3 = real(sensor::kHumidityB3);
    k.pressureOffset = optionalReal(header, sensor::kPressureOffset);
    // The four terms of each pressure cubic lie in consecutive fields: A at 8 to 11, B at 12 to
    // 15, C at 16 to 19.
    for (int i = 0; i < 4; ++i) {
        k.pressureA[i] = optionalReal(header, sensor::kPressureA0 + i);
        k.pressureB[i] = optionalReal(header, sensor::kPressureB0 + i);
        k.pressureC[i] = optionalReal(header, sensor::kPressureC0 + i);
    }
    return k;
}

// Example: a raw value of 36 gives 3.6.
double calcBattery(int raw) noexcept {
    return raw / 10.0;
}

std::int64_t calcPulsesPerHour(std::int32_t count, std::int32_t periodMinutes) noexcept {
    if (periodMinutes == 0)
        return 0;
    // The product is taken in 64 bits so that a large count cannot overflow. A count of 5 over a
    // 10-minute period gives 300 / 10 = 30 pulses per hour.
    const std::int64_t perHour = static_cast<std::int64_t>(count) * 60;
    return roundToInt(static_cast<double>(perHour) / periodMinutes);
}

double humidityFactor(double humidity, double temperature, const SensorCoefficients& k) noexcept {
    const double t = temperature;
    const double factor =
        k.humidityA3 * ((k.humidityA2 + k.humidityB2 * t + k.humidityC2 * t * t) * humidity / 100.0) +
        k.humidityB3;
    // A factor of exactly 0 becomes 1, so radonActivity never divides by zero. Any other value is
    // kept, negative ones included.
    return factor == 0.0 ? 1.0 : factor;
}

double radonActivity(std::int32_t count, double humidity, double temperature, std::int32_t periodMinutes,
                     const SensorCoefficients& k) noexcept {
    if (periodMinutes == 0)
        return 0;
    const double factor = humidityFactor(humidity, temperature, k);
    const double rate = static_cast<double>(count) * 60.0 / periodMinutes;
    // Example: a count of 10 over 60 minutes is 10 pulses per hour. With BGN 2 and RC 3 this gives
    // (10 - 2) x 3 = 24 before the humidity factor is applied.
    double net = (rate - k.backgroundNoise) * k.radonCoefficient;
    // A rate below the background noise would give a negative activity, so the result is clamped
    // to 0.
    if (net < 0)
        net = 0;
    return net / factor;
}

std::int64_t calcRadonActivity(std::int32_t count, double humidity, double temperature,
                               std::int32_t periodMinutes, const SensorCoefficients& k) noexcept {
    return roundToInt(radonActivity(count, humidity, temperature, periodMinutes, k));
}

double calcTemperature(int raw) noexcept {
    // Inverse of the platinum resistance law R/R0 = 1 + A.T + B.T^2 on the bridge reading.
    constexpr double a = 0.0039;
    constexpr double b = -5.8e-7;
    const double x = raw * 2.5 / 262144.0;
    const double ratio = (2.5 + 2 * x) / (2.5 - 2 * x);
    const double w = 1 - ratio;
    // Takes the root of B.T^2 + A.T + w = 0 that is 0 when the ratio is 1. A raw reading of 0
    // gives x = 0, ratio 1, w = 0, and so 0 degrees.
    return (std::sqrt(a * a - 4 * b * w) - a) / (2 * b);
}

double calcPressure(int raw, double temperature, const SensorCoefficients& k) noexcept {
    // All three terms are cubics in the temperature, so the temperature must be converted before
    // the pressure.
    const double offset = cubic(k.pressureA, temperature);
    const double sensitivity = cubic(k.pressureB, temperature);
    const double nonLinearity = cubic(k.pressureC, temperature);
    const double v = raw * 2500.0 / 2097152.0;
    const double p = 1000.0 * (1 + offset + sensitivity * v + nonLinearity * v * v) + k.pressureOffset;
    // Rounds the result to hundredths, with halves going to even.
    return roundHalfEven(p * 100.0) / 100.0;
}

double calcSupply(int raw) noexcept {
    // Example: a raw value of 128 gives 1 x 2.5 x 4 = 10.
    return raw / 128.0 * 2.5 * 4;
}

double calcHumidity(int raw, double temperature) noexcept {
    const double s = raw;
    const double linear = -4 + 0.0405 * s - 2.8e-6 * s * s;
    // At 25 degrees the temperature term vanishes. A raw value of 0 gives -4, which is clamped to
    // 0 on return.
    const double rh = (temperature - 25) * (0.01 + 8e-5 * s) + linear;
    return rh < 0 ? 0 : rh;
}

} // namespace velmor
