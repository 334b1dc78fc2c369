// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement file loader on arbitrary bytes: it may refuse the file, never crash or hang.
#include "base/errors.hpp"
#include "files/measurement_loader.hpp"
#include "fuzz_input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = velmor::fuzz::inputFile(data, size, "load.mra");
    velmor::MeasurementData measurements;
    try {
        velmor::loadMeasurementFile(file, measurements, velmor::fuzz::fixedClock());
    } catch (const velmor::Error&) {
    }
    if (measurements.series.length() < static_cast<std::size_t>(measurements.measurementCount))
        __builtin_trap();
    return 0;
}
