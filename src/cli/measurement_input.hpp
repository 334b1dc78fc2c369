// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a measurement file for a command: a refusal becomes one message, the records left out one notice
// line, both on standard error.

#include "files/measurement_data.hpp"

#include <optional>
#include <string>

namespace velmor::cli {

// The file's data; nothing, after the message, when the file cannot be used.
std::optional<MeasurementData> loadForCommand(const std::string& file);

void printLoadNotice(const std::string& file, const LoadReport& report);

} // namespace velmor::cli
