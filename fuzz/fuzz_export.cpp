// SPDX-License-Identifier: GPL-3.0-or-later
// The export on arbitrary bytes: it may refuse the file, never crash or hang.
#include "base/errors.hpp"
#include "files/export.hpp"
#include "fuzz_input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = velmor::fuzz::inputFile(data, size, "export.mra");
    velmor::MeasurementData measurements;
    try {
        velmor::exportMeasurements(file, velmor::fuzz::scratchFile("export.xls"), measurements,
                                   velmor::Labels::english());
    } catch (const velmor::Error&) {
    }
    return 0;
}
