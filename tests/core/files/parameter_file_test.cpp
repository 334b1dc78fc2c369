// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/parameter_file.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Files made elsewhere: sections in another order and letter case, LF line ends, values that are not numbers
// and Windows-1252 letters are all read by their keys, as texts.
TEST(ParameterFile, ForeignFilesAreReadByKeyAsText) {
    test::TempDir dir;
    test::writeBytes(dir / "foreign.par",
                     "[sensor1]\n5= 12abc \n[Sensor2]\n1=S2\n[MASTER]\n32=Cave \xE9t\xE9\n"
                     "3=448\n3=999\n[Master]\n1=second\n");
    HeaderValues header;
    loadParameterFile(dir / "foreign.par", header);
    EXPECT_EQ(header.field(1, 4), "12abc") << "not validated, blanks trimmed";
    EXPECT_EQ(header.field(2, 0), "S2");
    EXPECT_EQ(header.masterField(31), "Cave \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(header.masterField(2), "448") << "the first key of the first section of that name";
    EXPECT_EQ(header.masterField(0), "0");
    EXPECT_EQ(header.field(15, 31), "0");
}

} // namespace
} // namespace velmor
