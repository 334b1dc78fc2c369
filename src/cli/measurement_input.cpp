// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/measurement_input.hpp"

#include "base/errors.hpp"
#include "files/measurement_loader.hpp"

#include <iostream>
#include <new>

namespace velmor::cli {

// Prints nothing when the report has no notice.
void printLoadNotice(const std::string& file, const LoadReport& report) {
    if (report.anyNotice())
        std::cerr << "velmor-cli: " << file << ": " << report.notice() << "\n";
}

std::optional<MeasurementData> loadForCommand(const std::string& file) {
    // The data is created before loading so that its loadReport can still be read after a refused
    // load.
    std::optional<MeasurementData> data(std::in_place);
    try {
        // Any result other than Loaded prints the report's reason and returns nothing.
        if (loadMeasurementFile(file, *data) != LoadResult::Loaded) {
            std::cerr << "velmor-cli: " << data->loadReport.invalidReason << "\n";
            return std::nullopt;
        }
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        std::cerr << "velmor-cli: " << file << ": not enough memory to load the file\n";
        return std::nullopt;
    }
    // The notice about records left out is printed only after a successful load.
    printLoadNotice(file, data->loadReport);
    return data;
}

} // namespace velmor::cli
