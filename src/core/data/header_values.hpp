// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe header: 1024 texts, element = block x 32 + field. Blocks 0 to 15 are the working header
// (block 0 the master, blocks 1 to 15 the sensors); blocks 16 to 31 hold the reference copy used to
// verify a header written to the probe. Values are held exactly as the probe or a file gave them.

#include <array>
#include <cstddef>
#include <string>

namespace velmor {

inline constexpr int kFieldsPerBlock = 32;
inline constexpr int kHeaderBlocks = 16; // master + 15 sensors
inline constexpr int kMaxHeaderSensors = kHeaderBlocks - 1;
inline constexpr int kWorkingElements = kHeaderBlocks * kFieldsPerBlock; // 512
inline constexpr int kHeaderElements = 2 * kWorkingElements;             // 1024
inline constexpr int kReferenceBlockOffset = kHeaderBlocks;

// Master field numbers the program reads.
namespace master {
inline constexpr int kProbeNumber = 0;
inline constexpr int kProbeType = 1;
inline constexpr int kConfiguration = 2;
inline constexpr int kSensorNumber = 3;
inline constexpr int kIntegrationTime = 4;
inline constexpr int kLaunchDate = 5;
inline constexpr int kLaunchTime = 6;
inline constexpr int kLatestMaintenance = 7;
inline constexpr int kNextMaintenance = 8;
inline constexpr int kMaintenanceInterval = 9;
inline constexpr int kMinimumBattery = 10;
inline constexpr int kHeatingTemperature = 11;
inline constexpr int kRadonAlarm1 = 13;
inline constexpr int kRadonAlarm2 = 14;
inline constexpr int kRadonAlarm3 = 15;
inline constexpr int kAlarmConfig = 19;
inline constexpr int kModbusAddress = 20;
inline constexpr int kBatteryCoefficient = 21;
inline constexpr int kOperatingMode = 22;
inline constexpr int kComment = 31;
} // namespace master

// Sensor field numbers the program reads.
namespace sensor {
inline constexpr int kSensorNumber = 0;
inline constexpr int kSensorType = 1;
inline constexpr int kConfiguration = 2;
inline constexpr int kBusAddress = 3;
inline constexpr int kRadonCoefficient = 4;
inline constexpr int kRadonBackgroundNoise = 5;
inline constexpr int kBackgroundCountTime = 6;
inline constexpr int kPressureOffset = 7;
inline constexpr int kPressureA0 = 8;
inline constexpr int kPressureB0 = 12;
inline constexpr int kPressureC0 = 16;
inline constexpr int kPluviometerCoefficient = 20;
inline constexpr int kTemperatureCoefficient = 21;
inline constexpr int kTemperatureOffset = 22;
inline constexpr int kHumidityA1 = 23;
inline constexpr int kHumidityB1 = 24;
inline constexpr int kHumidityA2 = 25;
inline constexpr int kHumidityB2 = 26;
inline constexpr int kHumidityC2 = 27;
inline constexpr int kHumidityA3 = 28;
inline constexpr int kHumidityB3 = 29;
} // namespace sensor

class HeaderValues {
public:
    std::string& operator[](std::size_t element) { return values_.at(element); }
    const std::string& operator[](std::size_t element) const { return values_.at(element); }

    std::string& field(int block, int field) { return values_.at(index(block, field)); }
    const std::string& field(int block, int field) const { return values_.at(index(block, field)); }
    std::string& masterField(int f) { return field(0, f); }
    const std::string& masterField(int f) const { return field(0, f); }

    // The integer of master field 3; throws ConversionError when it is not one.
    int sensorCount() const;

    // Copies blocks 0 to sensorCount of the working header onto the reference copy.
    void copyHeaderReference();
    // Compares blocks 0 to the reference copy's own sensor count with the reference, exactly.
    bool headerMatchesReference() const;

    static constexpr std::size_t index(int block, int field) noexcept {
        return static_cast<std::size_t>(block) * kFieldsPerBlock + static_cast<std::size_t>(field);
    }

private:
    std::array<std::string, kHeaderElements> values_{};
};

} // namespace velmor
