// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/normal_distribution.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(InverseNormal, KnownQuantiles) {
    struct Case {
        double p, x;
    };
    // Quantiles of the doubles nearest to these p, from a 40-digit computation; both sides of the tail
    // switch.
    for (const Case c : {Case{0.5, 0.0}, Case{0.975, 1.9599639845400542355},
                         Case{0.95, 1.6448536269514727149}, Case{0.025, -1.9599639845400542355},
                         Case{0.3, -0.52440051270804078404}, Case{0.02425, -1.9729610513118848503},
                         Case{1e-10, -6.3613409024040562047}, Case{0.999999, 4.7534243088170877657}})
        EXPECT_NEAR(inverseNormalCdf(c.p), c.x, 1e-12 * std::max(1.0, std::abs(c.x))) << c.p;
}

// p is multiplied by 7 while below 0.01 and then stepped by 0.0137, so the far tail down to 1e-300
// is covered; the check is relative so tiny p still count.
TEST(InverseNormal, RoundTripsAcrossTheRange) {
    for (double p = 1e-300; p < 1; p = p < 0.01 ? p * 7 : p + 0.0137) {
        const double x = inverseNormalCdf(p);
        ASSERT_NEAR(normalCdf(x) / p, 1.0, 1e-12) << p;
    }
}

TEST(InverseNormal, Limits) {
    // The ends of the range map to infinities, while values outside [0, 1] and NaN give NaN.
    EXPECT_EQ(inverseNormalCdf(0), -INFINITY);
    EXPECT_EQ(inverseNormalCdf(1), INFINITY);
    EXPECT_TRUE(std::isnan(inverseNormalCdf(-0.1)));
    EXPECT_TRUE(std::isnan(inverseNormalCdf(1.5)));
    EXPECT_TRUE(std::isnan(inverseNormalCdf(NAN)));
}

} // namespace
} // namespace velmor
