// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the probe's memory dump (records of raw 16-byte blocks) and the header into a measurement file.

#include "data/labels.hpp"
#include "files/measurement_data.hpp"
#include "files/progress.hpp"

#include <filesystem>

namespace velmor {

// Uses data.header (blocks 0 to its sensor count), picVersion, measurementCount and operatingHours as they
// stand; labels are written in the language of the tables given. The file is written beside its place and
// renamed into it once complete: on failure the previous file stays whole. Throws FileError, and
// ConversionError or FileContentError for a sensor count that is not a whole number from 0 to 15. Returns
// false if cancelled.
bool convertDump(const std::filesystem::path& dump, const std::filesystem::path& measurementFile,
                 const MeasurementData& data, const Labels& labels, const ProgressCallback& progress = {});

} // namespace velmor
