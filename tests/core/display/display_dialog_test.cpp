// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "display/display_fields.hpp"
#include "display/quantity_lists.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Smoothing widths are held to 1 to 10 and cumulations to 1 to 20, both given and returned as
// text. Anything that is not a whole positive number, such as "", "x1", "-3" or "1.5", becomes
// "1".
TEST(DisplayFields, ClampSmoothingAndCumulation) {
    struct Case {
        const char* typed;
        const char* smoothing;
        const char* cumulation;
    };
    // "11" shows the two limits apart: cumulation keeps it, while smoothing cuts it to "10". "99"
    // ends as "10" and "20".
    for (const Case c : {Case{"5", "5", "5"}, Case{"0", "1", "1"}, Case{"-3", "1", "1"}, Case{"", "1", "1"},
                         Case{"x1", "1", "1"}, Case{"10", "10", "10"}, Case{"11", "10", "11"},
                         Case{"20", "10", "20"}, Case{"99", "10", "20"}, Case{"1.5", "1", "1"}}) {
        EXPECT_EQ(clampSmoothingWidth(c.typed), c.smoothing) << c.typed;
        EXPECT_EQ(clampCumulation(c.typed), c.cumulation) << c.typed;
    }
}

// The second argument caps each request. With 7, a cumulation of 4 or 5 falls to 3 and 3 stays.
// Smoothing is held one below it: 10 with 5 gives 4, and 5 with 6 gives 5. A cap of 1000 leaves 20
// as it is.
TEST(DisplayFields, CutsAtOk) {
    EXPECT_EQ(cutCumulation(5, 7), 3);
    EXPECT_EQ(cutCumulation(3, 7), 3);
    EXPECT_EQ(cutCumulation(4, 7), 3);
    EXPECT_EQ(cutCumulation(20, 1000), 20);
    EXPECT_EQ(cutSmoothing(10, 5), 4);
    EXPECT_EQ(cutSmoothing(4, 5), 4);
    EXPECT_EQ(cutSmoothing(5, 6), 5);
    // However few measurements there are, neither falls to 0 (it would divide by zero when drawing).
    EXPECT_EQ(cutCumulation(3, 1), 1);
    EXPECT_EQ(cutCumulation(3, 0), 1);
    EXPECT_EQ(cutSmoothing(3, 1), 1);
}

TEST(DisplayRange, WholeFileOrSelection) {
    const DateTime first = *encodeDateTime(2026, 1, 5, 9, 0);
    const DateTime last = *encodeDateTime(2026, 2, 4, 8, 45);
    // The fields are the selection flag, the whole file's two dates, then the selection's two, all
    // as day/month/year. With the flag off, the file's first and last times come back untouched.
    RangeFields fields{false, "05/01/2026", "04/02/2026", "10/01/2026", "20/01/2026"};
    auto range = resolveDisplayRange(fields, first, last);
    EXPECT_EQ(range.start, first);
    EXPECT_EQ(range.end, last);

    fields.selection = true;
    // A selected day counts from midnight, so "10/01/2026" to "20/01/2026" gives 10 and 20 January
    // at 00:00.
    range = resolveDisplayRange(fields, first, last);
    EXPECT_EQ(range.start, *encodeDateTime(2026, 1, 10));
    EXPECT_EQ(range.end, *encodeDateTime(2026, 1, 20));

    // The whole file's own dates keep the exact first and last times.
    fields.selectionFrom = fields.allFrom;
    fields.selectionTo = fields.allTo;
    range = resolveDisplayRange(fields, first, last);
    EXPECT_EQ(range.start, first);
    EXPECT_EQ(range.end, last);

    // There is no 31 February, so the text cannot be converted and the call throws instead of
    // returning a range.
    fields.selectionTo = "31/02/2026";
    EXPECT_THROW(resolveDisplayRange(fields, first, last), ConversionError);
}

TEST(DisplayRange, ShownFields) {
    const DateTime first = *encodeDateTime(2026, 1, 5, 9, 0);
    const DateTime last = *encodeDateTime(2026, 2, 4, 8, 45);
    const DisplayRange current{*encodeDateTime(2026, 1, 10), *encodeDateTime(2026, 1, 20)};
    // With the second flag set, the selection fields show the file's first and last days rather
    // than the current range. With it clear they show the current range, while the whole-file
    // fields stay on the file's days.
    auto fields = shownRangeFields(true, true, first, last, current);
    EXPECT_EQ(fields.selectionFrom, "05/01/2026");
    EXPECT_EQ(fields.selectionTo, "04/02/2026");
    fields = shownRangeFields(true, false, first, last, current);
    EXPECT_EQ(fields.selectionFrom, "10/01/2026");
    EXPECT_EQ(fields.selectionTo, "20/01/2026");
    EXPECT_EQ(fields.allFrom, "05/01/2026");
}

TEST(QuantityLists, OneEntryPerSensorAndBitEachDrawingItsSensor) {
    const auto& names = Labels::english().quantityNames;
    MeasurementData data;
    data.header.masterField(master::kSensorNumber) = "2";
    // Each entry is one sensor's bit mask. Only as many entries as the header's sensor count are
    // read, so the all-ones third mask adds nothing.
    data.sensorConfigurations = {0b1000101, 0b0110100, 0b1111111, 0};
    // Sensor 1: radon (bit 0), temperature (bit 2), humidity (bit 6); sensor 2: temperature, the battery
    // (bit 4, the probe's own) and radon pulses (bit 5).
    using Q = Quantity;
    // Entries follow sensor order, then bit order. The radon bit gives both pulses and activity
    // for its sensor, while the battery bit set in the second mask is listed under sensor index 0.
    const std::vector<SensorQuantity> expected{{Q::RadonPulses, 0}, {Q::RadonActivity, 0}, {Q::Temperature, 0},
                                               {Q::Humidity, 0},    {Q::Temperature, 1},   {Q::Battery, 0},
                                               {Q::RadonPulses, 1}};
    EXPECT_EQ(offeredQuantities(data.header, data.sensorConfigurations), expected);
    const auto list = quantityList(data, names);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t k = 0; k < list.size(); ++k)
        EXPECT_EQ(list[k].series, expected[k]) << k;
    // With two sensors, each name gets its 1-based sensor number, except the battery. A format
    // such as "%1 [%2]" puts the name at %1 and the number at %2.
    EXPECT_EQ(list[1].name, "Radon (Bq/m3), sensor 1");
    EXPECT_EQ(list[4].name, "Temperature (\u00B0C), sensor 2");
    EXPECT_EQ(list[5].name, "Battery Voltage (V)");
    EXPECT_EQ(quantityList(data, names, "%1 [%2]")[6].name, "Radon (Pulses/h) [2]");

    // One sensor: the names as they always were.
    data.header.masterField(master::kSensorNumber) = "1";
    EXPECT_EQ(quantityList(data, names)[4 - 1].name, "Humidity (%)");
    // A count of "0" offers nothing, and a count that is not a number throws instead of giving an
    // empty list.
    data.header.masterField(master::kSensorNumber) = "0";
    EXPECT_TRUE(quantityList(data, names).empty());
    data.header.masterField(master::kSensorNumber) = "two";
    EXPECT_THROW(quantityList(data, names), ConversionError);
}

} // namespace
} // namespace velmor
