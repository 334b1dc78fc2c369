// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "files/record_values.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Prefixes the block number 1 and a TAB, the field parseRecordLine skips before the sixteen
// values.
std::string line(const std::string& values) { return "1\t" + values; }

TEST(RecordLine, TakesSixteenByteValuesAfterTheBlockNumber) {
    const RecordBytes expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 254, 255};
    EXPECT_EQ(parseRecordLine(line("0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t254\t255")), expected);
    EXPECT_EQ(parseRecordLine(line("0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t254\t255\t77\tjunk")), expected)
        << "values after the sixteenth are not read";
    const RecordBytes unusual{5, 7, 7, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A leading blank, a plus sign and leading zeros are all accepted: " 5" gives 5, "+7" gives 7,
    // "007" gives 7 and "0255" gives 255.
    EXPECT_EQ(parseRecordLine(line(" 5\t+7\t007\t0255\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0")), unusual)
        << "forms a whole-number reading accepts";
}

TEST(RecordLine, RefusesWhatIsNotSixteenBytes) {
    // A leading blank is accepted but a trailing blank is not, and each line here must throw
    // ConversionError rather than yield bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"fifteen values", line("0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14")},
        {"an empty value", line("0\t\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15")},
        {"no TAB at all", "0 1 2 3"},
        {"above a byte", line("256\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15")},
        {"negative", line("-1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15")},
        {"a decimal", line("1.5\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15")},
        {"trailing blank", line("1 \t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15")},
    };
    for (const auto& [name, text] : cases)
        EXPECT_THROW(parseRecordLine(text), ConversionError) << name;
}

} // namespace
} // namespace velmor
