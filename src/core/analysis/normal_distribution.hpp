// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard normal distribution and its inverse, for the counting statistics.

namespace velmor {

// Phi(x): the probability that a standard normal variable is at most x.
double normalCdf(double x) noexcept;
// Phi^-1(p) for 0 < p < 1, to within a few units in the last place; -inf at 0, +inf at 1, NaN outside.
double inverseNormalCdf(double p) noexcept;

} // namespace velmor
