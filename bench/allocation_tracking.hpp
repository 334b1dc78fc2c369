// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the bytes the benchmark binary holds on the heap, and the peak since the last reset.

#include <cstddef>

namespace velmor::bench {

void resetPeakAllocation();
std::size_t peakAllocation();
std::size_t currentAllocation();

} // namespace velmor::bench
