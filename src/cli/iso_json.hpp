// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ISO 11929 block of activity --json and report --json: the same keys in both.

#include "analysis/iso11929.hpp"

#include <optional>
#include <string>

namespace velmor::cli {

std::string isoNumber(std::optional<double> value);
std::string isoJson(const Iso11929Result& iso);

} // namespace velmor::cli
