#include "base/errors.hpp"
#include "display/display_fields.hpp"
#include "display/quantity_lists.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(DisplayFields, ClampSmoothingAndCumulation) {
    struct Case {
        const char* typed;
        const char* smoothing;
        const char* cumulation;
    };
    for (const Case c : {Case{"5", "5", "5"}, Case{"0", "1", "1"}, Case{"-3", "1", "1"}, Case{"", "1", "1"},
                         Case{"x1", "1", "1"}, Case{"10", "10", "10"}, Case{"11", "10", "11"},
                         Case{"20", "10", "20"}, Case{"99", "10", "20"}, Case{"1.5", "1", "1"}}) {
        EXPECT_EQ(clampSmoothingWidth(c.typed), c.smoothing) << c.typed;
        EXPECT_EQ(clampCumulation(c.typed), c.cumulation) << c.typed;
    }
}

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
    RangeFields fields{false, "05/01/2026", "04/02/2026", "10/01/2026", "20/01/2026"};
    auto range = resolveDisplayRange(fields, first, last);
    EXPECT_EQ(range.start, first);
    EXPECT_EQ(range.end, last);

    fields.selection = true;
    range = resolveDisplayRange(fields, first, last);
    EXPECT_EQ(range.start, *encodeDateTime(2026, 1, 10));
    EXPECT_EQ(range.end, *encodeDateTime(2026, 1, 20));

    // The whole file's own dates keep the exact first and last times.
    fields.selectionFrom = fields.allFrom;
    fields.selectionTo = fields.allTo;
    range = resolveDisplayRange(fields, first, last);
    EXPECT_EQ(range.start, first);
    EXPECT_EQ(range.end, last);

    fields.selectionTo = "31/02/2026";
    EXPECT_THROW(resolveDisplayRange(fields, first, last), ConversionError);
}

TEST(DisplayRange, ShownFields) {
    const DateTime first = *encodeDateTime(2026, 1, 5, 9, 0);
    const DateTime last = *encodeDateTime(2026, 2, 4, 8, 45);
    const DisplayRange current{*encodeDateTime(2026, 1, 10), *encodeDateTime(2026, 1, 20)};
    auto fields = shownRangeFields(true, true, first, last, current);
    EXPECT_EQ(fields.selectionFrom, "05/01/2026");
    EXPECT_EQ(fields.selectionTo, "04/02/2026");
    fields = shownRangeFields(true, false, first, last, current);
    EXPECT_EQ(fields.selectionFrom, "10/01/2026");
    EXPECT_EQ(fields.selectionTo, "20/01/2026");
    EXPECT_EQ(fields.allFrom, "05/01/2026");
}

TEST(QuantityLists, OneEntryPerSensorAndBit) {
    const auto& names = Labels::english().quantityNames;
    MeasurementData data;
    data.header.masterField(master::kSensorNumber) = "2";
    data.sensorConfigurations = {0b1000101, 0b0100100, 0b1111111, 0};
    // Sensor 1: radon (bit 0), temperature (bit 2), humidity (bit 6); sensor 2: temperature, radon pulses
    // (bit 5).
    EXPECT_EQ(offeredQuantities(data.header, data.sensorConfigurations),
              (std::vector<Quantity>{Quantity::RadonPulses, Quantity::RadonActivity, Quantity::Temperature,
                                     Quantity::Humidity, Quantity::Temperature, Quantity::RadonPulses}));
    const auto list = quantityListNames(data, names);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[1], "Radon (Bq/m3)");
    EXPECT_EQ(list[4], "Temperature (\u00B0C)");

    data.header.masterField(master::kSensorNumber) = "0";
    EXPECT_TRUE(quantityListNames(data, names).empty());
    data.header.masterField(master::kSensorNumber) = "two";
    EXPECT_THROW(quantityListNames(data, names), ConversionError);
}

TEST(QuantityLists, QuantityByName) {
    const auto& names = Labels::english().quantityNames;
    EXPECT_EQ(quantityNamed("Radon (Pulses/h)", names), Quantity::RadonPulses);
    EXPECT_EQ(quantityNamed("Radon (Bq/m3)", names), Quantity::RadonActivity);
    EXPECT_EQ(quantityNamed(names[17], names), Quantity::Power);
    EXPECT_EQ(quantityNamed("", names), std::nullopt);
    EXPECT_EQ(quantityNamed("radon (bq/m3)", names), std::nullopt);
}

} // namespace
} // namespace velmor
