// SPDX-License-Identifier: GPL-3.0-or-later
// The dump conversion on arbitrary dumps and header values, then the loader on what it wrote: a converted
// dump must always load (or be refused with an error), never crash.
#include "base/errors.hpp"
#include "files/dump_conversion.hpp"
#include "files/measurement_loader.hpp"
#include "fuzz_input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    velmor::MeasurementData probe;
    probe.header.masterField(velmor::master::kSensorNumber) = std::to_string(data[0] % 6);
    probe.header.masterField(velmor::master::kIntegrationTime) = std::to_string(data[1] % 241);
    for (int f = 0; f < 32; ++f)
        probe.header.field(1, f) = "1";
    const auto dump = velmor::fuzz::inputFile(data + 2, size - 2, "meas.tmp");
    const auto file = velmor::fuzz::scratchFile("meas.mra");
    try {
        velmor::convertDump(dump, file, probe, velmor::Labels::english());
        velmor::MeasurementData loaded;
        velmor::loadMeasurementFile(file, loaded, velmor::fuzz::fixedClock());
    } catch (const velmor::Error&) {
    }
    return 0;
}
