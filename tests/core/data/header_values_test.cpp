// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "data/configuration_bits.hpp"
#include "data/header_values.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Every working element gets "v" plus its index, so a copied or compared value shows which element
// it came from.
HeaderValues headerWithSensors(int count) {
    HeaderValues header;
    for (int e = 0; e < kWorkingElements; ++e)
        header[e] = "v" + std::to_string(e);
    header.masterField(master::kSensorNumber) = std::to_string(count);
    return header;
}

// With 2 sensors, blocks 0 to 2 are copied 16 blocks higher. Block 2 field 31 holds "v95", which
// is element 2 × 32 + 31, so blocks are 32 fields apart.
TEST(HeaderValues, ReferenceCopyCoversTheSensorsInUseOnly) {
    HeaderValues header = headerWithSensors(2);
    header.copyHeaderReference();
    EXPECT_EQ(header.field(16 + 2, 31), "v95");
    EXPECT_EQ(header.field(16 + 3, 0), "") << "block 3 is above the sensor count";
    EXPECT_TRUE(header.headerMatchesReference());

    header.field(3, 5) = "changed"; // not compared: above the count
    EXPECT_TRUE(header.headerMatchesReference());
    header.field(2, 5) = "V69"; // differs from "v69" in letter case only
    // The comparison is case-sensitive, so a change of letter case alone counts as a difference.
    EXPECT_FALSE(header.headerMatchesReference());
}

// A sensor count that is not a number makes both the reference copy and sensorCount throw.
TEST(HeaderValues, ASensorCountThatIsNotANumberFails) {
    HeaderValues header = headerWithSensors(1);
    header.masterField(master::kSensorNumber) = "one";
    EXPECT_THROW(header.copyHeaderReference(), ConversionError);
    EXPECT_THROW(header.sensorCount(), ConversionError);
}

TEST(ConfigurationBits, AlarmWordHoldsOneByteOfOutputsPerZone) {
    std::uint32_t word = withAlarmOutput(0, AlarmZone::AboveT3, AlarmOutput::Buzzer, true);
    word = withAlarmOutput(word, AlarmZone::BelowT1, AlarmOutput::GreenLed, true);
    // Each zone takes one byte: BelowT1's green LED is bit 0 and AboveT3's buzzer is bit 27, bit 3
    // of the fourth byte.
    EXPECT_EQ(word, (1u << 27) | 1u);
    EXPECT_TRUE(alarmOutput(word, AlarmZone::AboveT3, AlarmOutput::Buzzer));
    EXPECT_FALSE(alarmOutput(word, AlarmZone::T2ToT3, AlarmOutput::Buzzer));
    // Clearing one output leaves the other set bits as they were.
    EXPECT_EQ(withAlarmOutput(word, AlarmZone::BelowT1, AlarmOutput::GreenLed, false), 1u << 27);
    EXPECT_EQ(bitOf(0x200, 9), 1);
    // bitOf also reads bit 31 of an unsigned value.
    EXPECT_EQ(bitOf(0x80000000u, 31), 1);
}

} // namespace
} // namespace velmor
