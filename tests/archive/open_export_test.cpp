// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_fixture.hpp"
#include "files/open_export.hpp"

namespace velmor::archive::test {
namespace {

using velmor::test::readBytes;

// CSV: a title line with the units, then one CR LF line per record; JSON Lines: the same names and values.
// The offset is the one given for the whole file, whatever date the record has.
TEST(OpenExport, WritesEverySensorWithIsoTimesAndOneOffset) {
    // Each test gets its own temporary folder, and the three-record measurement file is written
    // there from the shared fixture.
    velmor::test::TempDir dir;
    velmor::test::writeBytes(dir / "in.mra", measurementFile({.count = 3}));
    long written = 0;
    // An offset of 120 minutes is given for the whole file, so every time prints with +02:00;
    // written returns how many records went out.
    ASSERT_TRUE(exportOpenData(dir / "in.mra", dir / "out.csv", OpenFormat::Csv, 120, written));
    EXPECT_EQ(written, 3);
    const auto lines = velmor::test::splitLines(readBytes(dir / "out.csv"));
    // At least four lines are needed: the title line and then one line per record.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "record,time,battery_V,usb_connection,pump,heating,alarm_1,alarm_2,alarm_3,low_battery,"
                        "external_memory,power_supply,s1_radon_pulses_per_h,s1_radon_Bq_per_m3,"
                        "s1_pluviometer_mm_H2O,s1_temperature_C,s1_pressure_mbar,s1_humidity_percent,s1_supply_V,"
                        "s1_shock\r\n");
    EXPECT_EQ(lines[2].substr(0, 38), "1,2026-01-05T09:15:00+02:00,7.2,1,0,0,");
    // Every CSV line, the record lines as well as the title line, ends in CR LF.
    EXPECT_EQ(lines[2].substr(lines[2].size() - 2), "\r\n");

    // A negative offset that is not a whole hour, -210 minutes, must print as -03:30.
    ASSERT_TRUE(exportOpenData(dir / "in.mra", dir / "out.jsonl", OpenFormat::JsonLines, -210, written));
    const auto json = velmor::test::splitLines(readBytes(dir / "out.jsonl"));
    EXPECT_EQ(json[0].substr(0, 56), "{\"record\":0,\"time\":\"2026-01-05T09:00:00-03:30\",\"battery_");
    // JSON lines end with a bare LF rather than CSV's CR LF, and the last key is the last CSV
    // column.
    EXPECT_EQ(json[0].substr(json[0].size() - 14), "\"s1_shock\":0}\n");
}

TEST(OpenExport, RefusesItsSourceAndLeavesADestinationWhole) {
    velmor::test::TempDir dir;
    velmor::test::writeBytes(dir / "in.mra", measurementFile({.count = 3}));
    velmor::test::writeBytes(dir / "bad.mra", "HEADER\r\nnot a measurement file\r\n");
    velmor::test::writeBytes(dir / "kept.csv", "earlier");
    long written = 0;
    // Naming the source as its own destination is refused with a FileError.
    EXPECT_THROW(exportOpenData(dir / "in.mra", dir / "in.mra", OpenFormat::Csv, 0, written), FileError);
    // A source that does not parse throws before the destination is touched, so kept.csv still
    // holds its earlier bytes.
    EXPECT_THROW(exportOpenData(dir / "bad.mra", dir / "kept.csv", OpenFormat::Csv, 0, written), Error);
    EXPECT_EQ(readBytes(dir / "kept.csv"), "earlier");
}

} // namespace
} // namespace velmor::archive::test
