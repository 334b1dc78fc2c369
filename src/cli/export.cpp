// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli export: the tab-separated table the program's Export command writes.

#include "files/export.hpp"

#include "base/errors.hpp"
#include "cli/commands.hpp"
#include "cli/measurement_input.hpp"

#include <iostream>

namespace velmor::cli {

int runExport(Arguments args) {
    Options options(args);
    const auto format = options.value("--format");
    const auto utcOffset = options.value("--utc-offset");
    options.rejectUnknown();
    const auto files = options.positional(2, "the measurement file and the table to write");
    // Only a --format other than "xls" goes to the open export. Without --format the tab-separated
    // table is written whatever the output's extension, and --utc-offset is not used.
    if (format && *format != "xls")
        return runOpenExport(files, *format, utcOffset);
    try {
        MeasurementData data;
        exportMeasurements(files[0], files[1], data, Labels::english());
        // The load notice is printed only after a successful export, from the report the load
        // filled in.
        printLoadNotice(files[0], data.loadReport);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
