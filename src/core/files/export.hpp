#pragma once
// The export: a measurement file as a tab-separated table for a spreadsheet.

#include "data/labels.hpp"
#include "files/measurement_data.hpp"
#include "files/progress.hpp"

#include <filesystem>

namespace velmor {

// Reads the source file (not the series) and writes the destination, created or replaced. Takes the source's
// header, version, record count and counter into data (not its series). Throws FileError, ConversionError
// (with file and line; the lines written so far stay) and FileContentError (no header, too many sensors).
// Returns false if cancelled through the progress callback.
bool ExportMeasurements(const std::filesystem::path& source, const std::filesystem::path& destination,
                        MeasurementData& data, const Labels& labels, const ProgressCallback& progress = {});

} // namespace velmor
