// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/parameter_set_check.hpp"

#include "base/cp1252.hpp"
#include "base/numbers.hpp"
#include "link/header_slots.hpp"
#include "link/probe_protocol.hpp"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {
// Decides whether a parameter set can be written: first the sensor count and the period, then
// every field of blocks 0 to that count. masterKind and sensorKind mark the fields computed with
// as Whole or Real, and such a field must parse when it is not empty. Every field, numeric or not,
// then goes through textFault. textFault tests the raw value for ";", control bytes and characters
// outside Windows-1252, and tests the encoded stored text against the room of its slot. The first
// failing field ends the scan with refuse's message, and later fields are not looked at.
enum class Kind { Text, Whole, Real };

// The numeric fields: what the pages edit as numbers and the program computes with.
Kind masterKind(int field) {
    switch (field) {
    case master::kConfiguration:
    case master::kMinimumBattery:
    case master::kHeatingTemperature:
    case master::kRadonAlarm1:
    case master::kRadonAlarm2:
    case master::kRadonAlarm3:
    case master::kAlarmConfig:
    case master::kModbusAddress:
    case master::kOperatingMode:
        return Kind::Whole;
    case master::kBatteryCoefficient:
        return Kind::Real;
    default:
        return Kind::Text;
    }
}

// The whole-number fields are tested first, so any of them lying inside the coefficient range
// still counts as Whole.
Kind sensorKind(int field) {
    if (field == sensor::kConfiguration || field == sensor::kBusAddress || field == sensor::kBackgroundCountTime)
        return Kind::Whole;
    if (field >= sensor::kRadonCoefficient && field <= sensor::kHumidityB3 && field != sensor::kBackgroundCountTime)
        return Kind::Real;
    return Kind::Text;
}

std::optional<std::string> textFault(const std::string& stored, std::size_t room, const std::string& value) {
    if (value.find(';') != std::string::npos)
        return "holds \";\", which ends a value the probe stores";
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }))
        return "holds a control character the probe cannot keep";
    // A value that does not come back unchanged from Windows-1252 and back to UTF-8 would be given
    // back by the probe as something else.
    if (cp1252ToUtf8(utf8ToCp1252(value)) != value)
        return "holds a character the probe cannot store";
    // The length is measured on `stored`, the encoded text, not on the UTF-8 value, whose byte
    // count can differ.
    if (stored.size() > room)
        return "is too long: the probe keeps " + std::to_string(room) + " bytes of \"label;value;\", this takes " +
               std::to_string(stored.size());
    return std::nullopt;
}
} // namespace

std::optional<std::string> parameterSetRefusal(const HeaderValues& header, const Labels& labels) {
    auto refuse = [&](int block, int field, const std::string& why) {
        // Field numbers are shown from 1: field 0 of block 0 is "master field 1", and field 3 of
        // block 2 is "sensor 2 field 4".
        const std::string where = block == 0 ? "master field " + std::to_string(field + 1)
                                             : "sensor " + std::to_string(block) + " field " +
                                                   std::to_string(field + 1);
        const std::string& label = block == 0 ? labels.master[field] : labels.sensor[field];
        return "The parameters cannot be written: " + where + " \"" + label + "\", \"" +
               header.field(block, field) + "\", " + why + ".";
    };
    const auto sensors = tryParseInt(header.masterField(master::kSensorNumber));
    // Checked before the loop, since the count bounds it: "3" scans blocks 0 to 3, while "7" or
    // "-1" is refused before any field is read.
    if (!sensors || *sensors < 0 || *sensors > kMaxParameterSensors)
        return refuse(0, master::kSensorNumber,
                      "is not a sensor count from 0 to " + std::to_string(kMaxParameterSensors));
    const auto period = tryParseInt(header.masterField(master::kIntegrationTime));
    if (!period || *period < 1 || *period > kLongestPeriodMinutes)
        return refuse(0, master::kIntegrationTime,
                      "is not whole minutes from 1 to " + std::to_string(kLongestPeriodMinutes));
    for (int block = 0; block <= *sensors; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            const std::string& value = header.field(block, field);
            const Kind kind = block == 0 ? masterKind(field) : sensorKind(field);
            // An empty value passes both numeric tests.
            if (!value.empty() && kind == Kind::Whole && !tryParseInt(value))
                return refuse(block, field, "is not a whole number");
            if (!value.empty() && kind == Kind::Real) {
                const auto number = tryParseReal(value);
                // Even a value that parses is refused when it is an infinity or NaN.
                if (!number || !std::isfinite(*number))
                    return refuse(block, field, "is not a finite number");
            }
            const std::string& label = block == 0 ? labels.master[field] : labels.sensor[field];
            const std::string stored = utf8ToCp1252(headerFieldText(label, block, value));
            // The master's text must fit one slot, a sensor's text one parameter packet.
            const std::size_t room = block == 0 ? probe::kSlotSize : probe::kParameterChunk;
            if (const auto fault = textFault(stored, room, value))
                return refuse(block, field, *fault);
        }
    return std::nullopt;
}

} // namespace velmor
