// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points handed to a chart series: x values (date-times, ascending) and their y values.

#include "base/datetime.hpp"

#include <cstddef>
#include <vector>

namespace velmor {

struct PlotPoints {
    std::vector<DateTime> x;
    std::vector<double> y;

    std::size_t size() const noexcept { return x.size(); }
    bool empty() const noexcept { return x.empty(); }
    void add(DateTime time, double value) {
        x.push_back(time);
        y.push_back(value);
    }
};

} // namespace velmor
