// SPDX-License-Identifier: GPL-3.0-or-later
// The files other programs and users rely on, compared whole with their expected bytes: a small memory dump
// to its measurement file, and that measurement file to its export table.

#include "data/labels.hpp"
#include "files/dump_conversion.hpp"
#include "files/export.hpp"
#include "support/files.hpp"
#include "support/small_probe.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

const std::filesystem::path kData = VELMOR_TEST_DATA;

TEST(GoldenFiles, DumpConvertsToItsMeasurementFile) {
    test::TempDir dir;
    const MeasurementData probe = test::smallProbe();
    ASSERT_TRUE(convertDump(kData / "small.dump", dir / "meas.mra", probe, Labels::english()));
    EXPECT_TRUE(test::sameText(test::readBytes(kData / "small.mra"), test::readBytes(dir / "meas.mra")));
}

TEST(GoldenFiles, MeasurementFileExportsToItsTable) {
    test::TempDir dir;
    MeasurementData data;
    ASSERT_TRUE(exportMeasurements(kData / "small.mra", dir / "out.xls", data, Labels::english()));
    EXPECT_TRUE(test::sameText(test::readBytes(kData / "small.xls"), test::readBytes(dir / "out.xls")));
    // The export takes the source's header; its field 4 ends as the last interval, 30 minutes.
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "30");
    EXPECT_EQ(data.operatingHours, 1092);
}

} // namespace
} // namespace velmor
