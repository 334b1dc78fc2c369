// velmor-cli probe-info: what a connected probe says about itself, without reading its memory.

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "cli/probe_session.hpp"
#include "operations/read_probe.hpp"

#include <iomanip>
#include <iostream>

namespace velmor::cli {

namespace {
void printBlock(const HeaderValues& header, int block, const std::array<std::string, 32>& labels) {
    for (int field = 0; field < kFieldsPerBlock; ++field) {
        const std::string& value = header.field(block, field);
        if (labels[field] == "Reserved" && value.empty())
            continue;
        std::cout << "  " << std::left << std::setw(40) << labels[field] << value << "\n";
    }
}
} // namespace

int runProbeInfo(Arguments args) {
    Options options(args);
    auto session = openProbeSession(options);
    if (!session)
        return kUsageError;
    if (!options.positional().empty() || !options.unknown().empty()) {
        std::cerr << "usage: velmor-cli probe-info [--simulate[=STATE_FILE]] [--fault=NAME,...] "
                     "[--device=VID:PID]\n";
        return kUsageError;
    }
    ProbeLink& link = *session->link;
    if (!link.connect()) {
        session->ui.warn(kConnectionFailedText);
        return kDataError;
    }
    try {
        const std::string version = link.readVersion().value_or(kUnknownVersionText);
        const int operatingHours = link.readCounterIfSupported(version == kUnknownVersionText ? "" : version);
        const int records = link.readMeasurementCount();
        const DateTime clock = link.readClock();
        const HeaderValues header = link.readHeader({}).value_or(HeaderValues{});
        link.disconnect();

        const Labels& labels = Labels::english();
        std::cout << "Firmware version: " << version << "\n"
                  << "Operating hours:  " << operatingHours << "\n"
                  << "Records stored:   " << records << "\n"
                  << "Probe clock:      " << formatDateTime(clock, kDateTimeSecondsPattern) << "\n"
                  << "\nMaster\n";
        printBlock(header, 0, labels.master);
        for (int block = 1; block <= header.SensorCount(); ++block) {
            std::cout << "\nSensor " << block << "\n";
            printBlock(header, block, labels.sensor);
        }
    } catch (const Error& error) {
        link.disconnect();
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
