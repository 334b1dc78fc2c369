// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export: a measurement file as a tab-separated table for a spreadsheet.

#include "data/labels.hpp"
#include "files/measurement_data.hpp"
#include "files/progress.hpp"

#include <filesystem>

namespace velmor {

// Reads the source file (not the series) and writes the destination, created or replaced. The table is
// written beside the destination and renamed into place once complete: when the export is refused or
// cancelled the destination keeps what it held. Takes the source's header, version, record count and
// counter into data (not its series), and in data.loadReport the records left out. Throws FileError (also
// for a destination that is the source itself), ConversionError (with file and line), InvalidFileError
// (not a measurement file, no record) and FileContentError (a line out of step, too many sensors, no
// record that can be dated); their message then says that nothing was written.
// Returns false if cancelled through the progress callback.
bool exportMeasurements(const std::filesystem::path& source, const std::filesystem::path& destination,
                        MeasurementData& data, const Labels& labels, const ProgressCallback& progress = {});

} // namespace velmor
