// SPDX-License-Identifier: GPL-3.0-or-later
// The check a parameter set passes before it goes to a probe: each rule on a set that is otherwise good.

#include "operations/parameter_set_check.hpp"

#include <gtest/gtest.h>

using namespace velmor;

// Starts from one set that passes, then changes one field per case, so each refusal comes from
// that field alone.
TEST(ParameterSetCheck, RefusesWhatTheProbeCannotKeepOrTheProgramCannotRead) {
    HeaderValues good;
    // With a sensor count of 1, block 1 is checked and block 2 is beyond the count; the last case
    // relies on this.
    good.masterField(master::kSensorNumber) = "1";
    good.masterField(master::kIntegrationTime) = "15";
    good.masterField(master::kComment) = "Cellar\tnorth wall";
    good.field(1, sensor::kRadonCoefficient) = "0.0125";
    ASSERT_EQ(parameterSetRefusal(good, Labels::english()), std::nullopt);

    struct Case {
        int block, field;
        std::string value;
        // The expected refusal is matched as a substring, so the message may say more.
        const char* why; // nullptr: passes
    } cases[] = {
        {0, master::kSensorNumber, "5", "is not a sensor count from 0 to 4"},
        {0, master::kSensorNumber, "-1", "is not a sensor count"},
        {0, master::kSensorNumber, "", "is not a sensor count"},
        {0, master::kIntegrationTime, "abc", "is not whole minutes from 1 to 240"},
        {0, master::kIntegrationTime, "00", "is not whole minutes"},
        {0, master::kIntegrationTime, "99999", "is not whole minutes"},
        {0, master::kIntegrationTime, "", "is not whole minutes"},
        {0, master::kIntegrationTime, "240", nullptr},
        {1, sensor::kRadonCoefficient, "nan", "is not a finite number"},
        {1, sensor::kRadonCoefficient, "1e999", "is not a finite number"},
        {1, sensor::kRadonCoefficient, "", nullptr}, // a field left empty stays empty
        {0, master::kRadonAlarm2, "1O0", "is not a whole number"},
        {0, master::kComment, "a;b", "holds \";\""},
        {0, master::kComment, std::string("a\0b", 3), "control character"},
        {0, master::kComment, "\u20AC and \u0151", "character the probe cannot store"}, // the euro sign fits
        {0, master::kComment, std::string(246, 'c'), nullptr}, // "Reserved;" + 246 + ";" = 256 bytes
        {0, master::kComment, std::string(247, 'c'), "too long: the probe keeps 256 bytes"},
        {1, sensor::kSensorNumber, std::string(51, 's'), nullptr}, // "#Sensor1;" + 51 + ";" = 61
        {1, sensor::kSensorNumber, std::string(52, 's'), "too long: the probe keeps 61 bytes"},
        {2, sensor::kSensorNumber, "a;b", nullptr}, // beyond the sensor count: never sent
    };
    for (const Case& c : cases) {
        // Each case copies the good set, so a change never carries over to the next case.
        HeaderValues header = good;
        header.field(c.block, c.field) = c.value;
        const auto refusal = parameterSetRefusal(header, Labels::english());
        if (!c.why) {
            EXPECT_EQ(refusal, std::nullopt) << c.value;
            continue;
        }
        ASSERT_TRUE(refusal) << c.value;
        EXPECT_NE(refusal->find(c.why), std::string::npos) << *refusal;
        // The message names the field.
        const std::string& label =
            c.block == 0 ? Labels::english().master[c.field] : Labels::english().sensor[c.field];
        EXPECT_NE(refusal->find("\"" + label + "\""), std::string::npos) << *refusal;
    }
}
