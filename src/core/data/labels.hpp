// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label tables: parameter labels of the two block kinds, the quantity names and the export's column
// titles. The core holds the English texts; the desktop program hands in translated tables as a whole.

#include "data/quantity.hpp"

#include <array>
#include <string>

namespace velmor {

struct Labels {
    std::array<std::string, 32> master;
    std::array<std::string, 32> sensor;
    std::array<std::string, kQuantityCount> quantityNames; // element = quantitySlot
    std::string exportColumnTitles;                        // one line, fields separated by TAB

    static const Labels& english();
};

} // namespace velmor
