// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a measurement file (.mra) into MeasurementData: header, companions and the in-memory series.

#include "base/datetime.hpp"
#include "files/measurement_data.hpp"
#include "files/progress.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace velmor {

struct LoadObserver {
    ProgressCallback progress;                       // after every record; false cancels the load
    std::function<DateTime()> now = nowLocal;        // the last time stamp when no record is stored
    std::filesystem::path shownName;                 // the file's name in messages, if not its own
};

enum class LoadResult {
    Loaded,      // also for a file with no valid record
    InvalidFile, // no "HEADER" or no "MEASUREMENTS" line, or nothing after it
    Cancelled,   // stopped by the progress callback; what was read so far stays in memory
};

// Throws FileError (cannot read), ConversionError (a value that should be a number, with file and line) and
// FileContentError (more sensors than the series hold). What was stored before a throw stays in memory.
LoadResult loadMeasurementFile(const std::filesystem::path& file, MeasurementData& data,
                               const LoadObserver& observer = {});

} // namespace velmor
