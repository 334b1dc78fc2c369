#include "cli/measurement_input.hpp"

#include "base/errors.hpp"
#include "files/measurement_loader.hpp"

#include <iostream>

namespace velmor::cli {

std::string loadNotice(const LoadReport& report) {
    std::string text;
    if (report.undatedRecords > 0)
        text = std::to_string(report.undatedRecords) +
               (report.undatedRecords == 1 ? " record could not be dated and was left out"
                                           : " records could not be dated and were left out");
    if (report.nonPositiveIntervals > 0)
        text += (text.empty() ? "" : "; ") + std::to_string(report.nonPositiveIntervals) +
                (report.nonPositiveIntervals == 1
                     ? " interval was not positive (its record counts 0 pulses per hour)"
                     : " intervals were not positive (their records count 0 pulses per hour)");
    return text;
}

void printLoadNotice(const std::string& file, const LoadReport& report) {
    if (report.anyNotice())
        std::cerr << "velmor-cli: " << file << ": " << loadNotice(report) << "\n";
}

std::optional<MeasurementData> loadForCommand(const std::string& file) {
    std::optional<MeasurementData> data(std::in_place);
    try {
        if (loadMeasurementFile(file, *data) != LoadResult::Loaded) {
            std::cerr << "velmor-cli: " << data->loadReport.invalidReason << "\n";
            return std::nullopt;
        }
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return std::nullopt;
    }
    printLoadNotice(file, data->loadReport);
    return data;
}

} // namespace velmor::cli
