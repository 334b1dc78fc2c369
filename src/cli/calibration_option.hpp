// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --calibration-uncertainty PCT, shared by activity and report: the relative standard uncertainty of the
// calibration factor in per cent.

#include "cli/commands.hpp"

#include <optional>
#include <string>

namespace velmor::cli {

// u_rel(w) as a fraction; 0 when the option is not given. Throws UsageError for a text that is not a finite
// number of at least 0.
double calibrationUncertainty(const std::optional<std::string>& percent);

// "5 %" for 0.05: how the text output names the value.
std::string calibrationUncertaintyText(double fraction);

} // namespace velmor::cli
