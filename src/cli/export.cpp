// velmor-cli export: the tab-separated table the program's Export command writes.

#include "files/export.hpp"

#include "base/errors.hpp"
#include "cli/commands.hpp"

#include <iostream>

namespace velmor::cli {

int runExport(Arguments args) {
    Options options(args);
    const auto files = options.positional();
    if (files.size() != 2 || !options.unknown().empty()) {
        std::cerr << "usage: velmor-cli export FILE.mra OUT.xls\n";
        return kUsageError;
    }
    try {
        MeasurementData data;
        ExportMeasurements(files[0], files[1], data, Labels::english());
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
