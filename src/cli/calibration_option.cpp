// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calibration_option.hpp"

#include "base/numbers.hpp"
#include "cli/json.hpp"

#include <cmath>

namespace velmor::cli {

// Turns per cent into a fraction: "5" gives 0.05. Text that is not a number, a NaN, an infinity
// and any negative value are all refused.
double calibrationUncertainty(const std::optional<std::string>& percent) {
    if (!percent)
        return 0;
    const auto value = tryParseReal(*percent);
    if (!value || !std::isfinite(*value) || *value < 0)
        throw UsageError("--calibration-uncertainty wants a percentage of at least 0, not \"" + *percent + "\"");
    return *value / 100;
}

// Reverses calibrationUncertainty for display: 0.05 becomes the JSON number 5 followed by " %".
std::string calibrationUncertaintyText(double fraction) {
    return jsonNumber(fraction * 100) + " %";
}

} // namespace velmor::cli
