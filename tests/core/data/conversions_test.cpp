// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "data/conversions.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Only the radon coefficient and the background are set. With humidityB3 at 1, the tests that use
// this expect no compensation, so the activity is (count - background) × coefficient.
SensorCoefficients noCompensation(double rc, double bgn) {
    SensorCoefficients k;
    k.radonCoefficient = rc;
    k.backgroundNoise = bgn;
    k.humidityB3 = 1;
    return k;
}

TEST(Conversions, TemperatureFollowsThePlatinumLaw) {
    // Raw 0 gives 0 °C, 4906 gives about 20.0007 and 10000 about 42.627, each within 5e-4.
    const std::pair<int, double> cases[] = {{0, 0.0}, {4906, 20.0007}, {10000, 42.627}};
    for (auto [raw, celsius] : cases)
        EXPECT_NEAR(calcTemperature(raw), celsius, 5e-4) << raw;
}

TEST(Conversions, HumidityIsCompensatedForTemperatureAndNeverNegative) {
    // Raw 1500 reads 49.8 at 20 °C and 50.45 at 25 °C, 0.13 per degree in this case. Raw 0 stays
    // at 0 rather than going below it.
    EXPECT_NEAR(calcHumidity(1500, 25), 50.45, 1e-9);
    EXPECT_NEAR(calcHumidity(1500, 20), 49.8, 1e-9);
    EXPECT_EQ(calcHumidity(0, 25), 0.0);
}

TEST(Conversions, PressureUsesThreeCubicsAndTheOffset) {
    SensorCoefficients k;
    // With the default coefficients the result is 1000.00 for this raw value. An offset of 13
    // gives 1013.00 at both ends of the raw range, 0 and 65535.
    EXPECT_EQ(calcPressure(12345, 21.3, k), 1000.00);
    k.pressureOffset = 13;
    EXPECT_EQ(calcPressure(0, 5, k), 1013.00);
    EXPECT_EQ(calcPressure(65535, 40, k), 1013.00);
    k.pressureOffset = 0;
    k.pressureA = {-0.2, 0, 0, 0};
    k.pressureB = {0.004, 0, 0, 0};
    EXPECT_DOUBLE_EQ(calcPressure(45000, 20, k), 1014.58); // rounded to two decimals
}

// Block 1 is filled with "1", then the pressure offset and the four fields from kPressureC0 onward
// are emptied. fromHeader accepts those empty fields but throws when the background noise is empty
// or a humidity coefficient uses a decimal comma.
TEST(Conversions, PressureCoefficientsMayBeEmptyButOthersMayNot) {
    HeaderValues header;
    for (int f = 0; f < 32; ++f)
        header.field(1, f) = "1";
    for (int f = sensor::kPressureOffset; f <= sensor::kPressureC0 + 3; ++f)
        header.field(1, f) = "";
    EXPECT_NO_THROW(SensorCoefficients::fromHeader(header));
    header.field(1, sensor::kRadonBackgroundNoise) = "";
    EXPECT_THROW(SensorCoefficients::fromHeader(header), ConversionError);
    header.field(1, sensor::kRadonBackgroundNoise) = "1";
    header.field(1, sensor::kHumidityC2) = "0,5";
    EXPECT_THROW(SensorCoefficients::fromHeader(header), ConversionError);
}

TEST(Conversions, RadonActivity) {
    // count 100 over 60 minutes, BGN 10, RC 2: (100 - 10) x 2
    EXPECT_EQ(calcRadonActivity(100, 50, 20, 60, noCompensation(2, 10)), 180);
    SensorCoefficients zeroFactor = noCompensation(2, 10);
    zeroFactor.humidityB3 = 0; // a factor of exactly 0 counts as 1
    EXPECT_EQ(calcRadonActivity(100, 50, 20, 60, zeroFactor), 180);
    // A count of 5 under a background of 10 would give -10, which is held at 0.
    EXPECT_EQ(calcRadonActivity(5, 50, 20, 60, noCompensation(2, 10)), 0)
        << "below background: never negative";
    SensorCoefficients compensated = noCompensation(2, 10);
    compensated.humidityA3 = 1;
    compensated.humidityA2 = 0.5; // F = 0.5 x 50 / 100 + 1 = 1.25
    // 180 / 1.25 = 144, so the compensation factor divides the uncompensated activity.
    EXPECT_EQ(calcRadonActivity(100, 50, 20, 60, compensated), 144);
    EXPECT_EQ(calcRadonActivity(100, 50, 20, 0, noCompensation(2, 10)), 0) << "no division by a zero period";
}

TEST(Conversions, PulsesBatterySupply) {
    // Pulses per hour are count × 60 / period, rounded with halves to even.
    EXPECT_EQ(calcPulsesPerHour(25, 60), 25);
    EXPECT_EQ(calcPulsesPerHour(1, 8), 8) << "7.5 rounds to the even 8";
    EXPECT_EQ(calcPulsesPerHour(3, 40), 4) << "4.5 rounds to the even 4";
    // 16777215 × 60 = 1006632900, which still fits a 32-bit int.
    EXPECT_EQ(calcPulsesPerHour(0xFFFFFF, 1), 1006632900);
    // A zero period gives 0 instead of dividing.
    EXPECT_EQ(calcPulsesPerHour(10, 0), 0);
    EXPECT_DOUBLE_EQ(calcBattery(74), 7.4);
    // 255 × 0.078125 = 19.921875.
    EXPECT_DOUBLE_EQ(calcSupply(255), 19.921875);
    EXPECT_EQ(calcPluviometer(65535), 65535);
}

} // namespace
} // namespace velmor
