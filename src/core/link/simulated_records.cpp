// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/simulated_records.hpp"

#include "base/numbers.hpp"
#include "data/configuration_bits.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

namespace {
// Calibration the raw readings are made for: no humidity compensation, a linear pressure sensor.
constexpr double kRadonCoefficient = 5.0; // Bq/m3 per net pulse per hour
// Added to the net rate in appendRecord, so a radon level of 140 Bq/m3 gives 140 / 5 + 1 = 29
// pulses per hour.
constexpr double kBackgroundNoise = 1.0;  // pulses per hour
// The header states the same two pressure coefficients. rawPressure inverts millibar / 1000 = 1 +
// A0 + B0 · v, so a reading decoded with the header's values gives back the modelled pressure.
constexpr double kPressureA0 = -0.2;
constexpr double kPressureB0 = 0.004;
constexpr double kVoltsPerCount = 2500.0 / 2097152.0;

// Temperatures below 0 °C give a ratio under 1 and a negative x, so they all encode as 0. For
// example, 17 °C gives a ratio of about 1.06613, an x of about 0.040010 and a raw value of 4195.
int rawTemperature(double celsius) {
    // Forward platinum law, then the bridge reading it gives.
    const double ratio = 1 + 0.0039 * celsius - 5.8e-7 * celsius * celsius;
    const double x = 2.5 * (ratio - 1) / (2 * (ratio + 1));
    return std::clamp(static_cast<int>(std::lround(x * 262144.0 / 2.5)), 0, 65535);
}

// The quadratic has a negative leading term, so this root is the smaller positive one. For
// example, 62 % at 25 °C gives b = 0.0405 and c = -66, and S comes to about 1872.
int rawHumidity(double percent, double celsius) {
    // Solve RH = (T - 25)(0.01 + 8e-5 S) - 4 + 0.0405 S - 2.8e-6 S^2 for S.
    const double a = -2.8e-6;
    const double b = 0.0405 + (celsius - 25) * 8e-5;
    const double c = -4 + (celsius - 25) * 0.01 - percent;
    const double s = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    return std::clamp(static_cast<int>(std::lround(s)), 0, 65535);
}

int rawPressure(double millibar) {
    // For example, 1013 mbar gives v = (1.013 - 1 + 0.2) / 0.004 = 53.25, and 53.25 · 2097152 /
    // 2500 rounds to a raw value of 44669.
    const double v = (millibar / 1000.0 - 1 - kPressureA0) / kPressureB0;
    return std::clamp(static_cast<int>(std::lround(v / kVoltsPerCount)), 0, 65535);
}

// Writes big-endian, high byte first. Only the low 16 bits of value survive.
void put16(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value & 0xFF);
}
} // namespace

HeaderValues simulatedHeader(const SimulationProfile& profile) {
    HeaderValues header;
    // Every working element starts as "0", so any field not set below reads as zero.
    for (int e = 0; e < kWorkingElements; ++e)
        header[e] = "0";
    const CivilDateTime launch = decodeDateTime(profile.start);
    header.masterField(master::kProbeNumber) = "R1042";
    header.masterField(master::kProbeType) = "3";
    header.masterField(master::kConfiguration) =
        formatInt((1 << int(ProbeConfigBit::UsbPort)) | (1 << int(ProbeConfigBit::RadonAlarm1)) |
                  (1 << int(ProbeConfigBit::RadonAlarm2)) | (1 << int(ProbeConfigBit::Pump)) |
                  (1 << int(ProbeConfigBit::Buzzer)));
    header.masterField(master::kSensorNumber) = formatInt(profile.sensorCount);
    header.masterField(master::kIntegrationTime) = formatInt(profile.periodMinutes);
    header.masterField(master::kLaunchDate) = formatDateTime(profile.start, kShortDatePattern);
    header.masterField(master::kLaunchTime) = formatDateTime(profile.start, kTimePattern);
    header.masterField(master::kLatestMaintenance) = formatDateTime(profile.start, "mm/yyyy");
    // The month is padded to two digits and the year is one after the launch, in the same mm/yyyy
    // form as the latest maintenance.
    header.masterField(master::kNextMaintenance) =
        (launch.month < 10 ? "0" : "") + formatInt(launch.month) + "/" + formatInt(launch.year + 1);
    header.masterField(master::kMaintenanceInterval) = "1";
    header.masterField(master::kMinimumBattery) = "64";
    header.masterField(master::kHeatingTemperature) = "5";
    // These are the same constants that appendRecord compares radon against when it sets status
    // bits, so the header and the records agree.
    header.masterField(master::kRadonAlarm1) = formatInt(SimulatedRecords::kAlarmThreshold1);
    header.masterField(master::kRadonAlarm2) = formatInt(SimulatedRecords::kAlarmThreshold2);
    header.masterField(master::kRadonAlarm3) = formatInt(SimulatedRecords::kAlarmThreshold3);
    // The zones are built up one call at a time. Above T3 both the red LED and the buzzer are on.
    std::uint32_t alarms = withAlarmOutput(0, AlarmZone::BelowT1, AlarmOutput::GreenLed, true);
    alarms = withAlarmOutput(alarms, AlarmZone::T1ToT2, AlarmOutput::OrangeLed, true);
    alarms = withAlarmOutput(alarms, AlarmZone::T2ToT3, AlarmOutput::RedLed, true);
    alarms = withAlarmOutput(alarms, AlarmZone::AboveT3, AlarmOutput::RedLed, true);
    alarms = withAlarmOutput(alarms, AlarmZone::AboveT3, AlarmOutput::Buzzer, true);
    header.masterField(master::kAlarmConfig) = formatInt(alarms);
    header.masterField(master::kModbusAddress) = "1";
    header.masterField(master::kBatteryCoefficient) = "1.00";
    header.masterField(master::kComment) = "Demonstration probe\tBasement, north wall";
    // Only the first kMaxHeaderSensors sensors get header fields, although recordSize and
    // appendRecord cover every sensor in the profile.
    for (int n = 1; n <= profile.sensorCount && n <= kMaxHeaderSensors; ++n) {
        header.field(n, sensor::kSensorNumber) = "S" + formatInt(2200 + n);
        header.field(n, sensor::kSensorType) = "12";
        header.field(n, sensor::kConfiguration) =
            "95"; // radon, pluviometer, temperature, pressure, battery, humidity
        header.field(n, sensor::kBusAddress) = formatInt(n);
        // These coefficients match the constants at the top of the file, so decoding the raw
        // readings with them gives back the modelled values.
        header.field(n, sensor::kRadonCoefficient) = "5.000";
        header.field(n, sensor::kRadonBackgroundNoise) = "1.000";
        header.field(n, sensor::kBackgroundCountTime) = "72";
        header.field(n, sensor::kPressureOffset) = "0";
        header.field(n, sensor::kPressureA0) = "-0.200000000000";
        header.field(n, sensor::kPressureB0) = "0.004000000000";
        header.field(n, sensor::kPluviometerCoefficient) = "0.2";
        header.field(n, sensor::kTemperatureCoefficient) = "1";
        header.field(n, sensor::kTemperatureOffset) = "0";
        header.field(n, sensor::kHumidityA1) = "1.00000";
        header.field(n, sensor::kHumidityB1) = "0.00000";
        header.field(n, sensor::kHumidityA2) = "1.00000";
        header.field(n, sensor::kHumidityB3) = "1.00000";
    }
    return header;
}

SimulatedRecords::SimulatedRecords(SimulationProfile profile)
    : profile_(std::move(profile)), random_(profile_.seed) {}

std::size_t SimulatedRecords::recordSize() const noexcept {
    // For example, one sensor gives (1 + 1) · 16 = 32 bytes.
    return static_cast<std::size_t>(profile_.sensorCount + 1) * 16;
}

void SimulatedRecords::appendRecord(int index, std::vector<std::uint8_t>& out) {
    // Time is counted in days, so at 15 minutes record 96 falls exactly one day after start.
    const DateTime time = profile_.start + index * profile_.periodMinutes / 1440.0;
    const CivilDateTime civil = decodeDateTime(time);
    // The fraction of the day as an angle: 06:00 is 0.25 of the day, which gives π/2.
    const double dayPhase = (time - std::floor(time)) * 2 * std::numbers::pi;
    std::normal_distribution<double> noise(0.0, 1.0);

    // Radon peaks in the early morning, when the house is closed and the air still.
    double radon = 140 + 90 * std::cos(dayPhase - 1.2) + 15 * noise(random_);
    for (const auto& [first, last] : profile_.alarmEpisodes)
        if (index >= first && index <= last) {
            // along runs from 0 to 1, and the sine adds a hump of up to 1900 at the middle of the
            // episode. For a one-record episode max(1, …) avoids dividing by zero: along is 0 and
            // nothing is added.
            const double along = static_cast<double>(index - first) / std::max(1, last - first);
            radon += 1900 * std::sin(along * std::numbers::pi);
        }
    radon = std::max(radon, 5.0);
    // Temperature peaks at 3.6 rad, about 13:45, which is when humidity is lowest.
    const double celsius = 17 + 3 * std::cos(dayPhase - 3.6) + 0.2 * noise(random_);
    const double humidity = std::clamp(62 - 8 * std::cos(dayPhase - 3.6) + noise(random_), 5.0, 99.0);
    // Pressure follows a slow sine over the record index, with one cycle about every 2513 records.
    const double millibar = 1013 + 6 * std::sin(index / 400.0) + 0.3 * noise(random_);
    // The battery loses 0.00001 per minute of period and stops at 5.8. At 15 minutes it takes
    // about 6667 records to fall from 7.4 below 6.4.
    battery_ = std::max(5.8, battery_ - 0.00001 * profile_.periodMinutes);

    std::uint16_t status = 0x0002; // pump running
    if (radon >= kAlarmThreshold1)
        status |= 1u << 3;
    if (radon >= kAlarmThreshold2)
        status |= 1u << 4;
    if (radon >= kAlarmThreshold3)
        status |= 1u << 5;
    // The same 5 °C appears in the header as the heating temperature.
    if (celsius < 5)
        status |= 1u << 2;
    if (battery_ < 6.4)
        status |= 1u << 6;

    const std::size_t base = out.size();
    // The new record is appended after earlier bytes. Bytes that are not written below, such as
    // master bytes 11 to 15 and block bytes 13 to 15, stay zero.
    out.resize(base + recordSize(), 0);
    std::uint8_t* master = out.data() + base;
    // Only the low 16 bits of the index are written, so the counter wraps after 65535.
    put16(master, index & 0xFFFF);
    master[2] = static_cast<std::uint8_t>(civil.day);
    master[3] = static_cast<std::uint8_t>(civil.month);
    master[4] = static_cast<std::uint8_t>(civil.year - 2000);
    master[5] = static_cast<std::uint8_t>(civil.hour);
    master[6] = static_cast<std::uint8_t>(civil.minute);
    master[7] = static_cast<std::uint8_t>(civil.second);
    // The battery is stored in tenths: 7.4 becomes 74.
    master[8] = static_cast<std::uint8_t>(std::lround(battery_ * 10));
    put16(master + 9, status);

    for (int n = 1; n <= profile_.sensorCount; ++n) {
        std::uint8_t* block = master + 16 * n;
        const double pulsesPerHour = radon / kRadonCoefficient + kBackgroundNoise;
        // The mean is the rate times the period in hours: 29 pulses per hour over 15 minutes gives
        // 7.25. The 0.01 floor keeps the Poisson mean above zero. Each sensor draws its own count,
        // so sensors differ.
        std::poisson_distribution<int> pulses(std::max(0.01, pulsesPerHour * profile_.periodMinutes / 60.0));
        // The count is capped to 24 bits and written big-endian over three bytes.
        const int count = std::min(pulses(random_), 0xFFFFFF);
        block[0] = static_cast<std::uint8_t>(count >> 16);
        block[1] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
        block[2] = static_cast<std::uint8_t>(count & 0xFF);
        // The value 3 appears only for sensor 1, at hour 4, on every seventh index.
        put16(block + 3, civil.hour == 4 && n == 1 && index % 7 == 0 ? 3 : 0);
        const double sensorCelsius = celsius + 0.1 * (n - 1);
        put16(block + 5, rawTemperature(sensorCelsius));
        put16(block + 7, rawPressure(millibar));
        // 5.0 / 0.078125 is 64, so the byte is 64, or 65 on every third index.
        block[9] = static_cast<std::uint8_t>(std::lround(5.0 / 0.078125) + (index % 3 == 0 ? 1 : 0));
        put16(block + 10, rawHumidity(humidity, sensorCelsius));
        // The flag is set once every 997 records: at index 500, 1497, and so on.
        block[12] = index % 997 == 500 ? 0x02 : 0x00;
    }
}

} // namespace velmor
