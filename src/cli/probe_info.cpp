// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli probe-info: what a connected probe says about itself, without reading its memory.

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "cli/columns.hpp"
#include "cli/probe_session.hpp"
#include "operations/probe_connection.hpp"
#include "operations/probe_step.hpp"

#include <iomanip>
#include <iostream>

namespace velmor::cli {

namespace {
// Prints every field of one block with its label padded to 40 columns; a field labelled "Reserved"
// is skipped only when its value is empty.
void printBlock(const HeaderValues& header, int block, const std::array<std::string, 32>& labels) {
    for (int field = 0; field < kFieldsPerBlock; ++field) {
        const std::string& value = header.field(block, field);
        if (labels[field] == "Reserved" && value.empty())
            continue;
        std::cout << "  " << padded(labels[field], 40) << value << "\n";
    }
}
} // namespace

int runProbeInfo(Arguments args) {
    Options options(args);
    auto session = openProbeSession(options);
    // Unlike init and params, these checks throw UsageError, which main reports as 1. The already
    // opened session is still cleaned up by its destructor as the exception leaves.
    options.rejectUnknown();
    options.positional(0, "");
    if (!session)
        return kDataError;
    // An empty connection gives 3.
    auto connection = ProbeConnection::open(*session->link, session->ui);
    if (!connection)
        return kProbeError;
    try {
        // runStep turns a failed clock read into an Error carrying the ClockReadFailed text,
        // caught below as 3.
        const ProbeSummary summary = readProbeSummary(connection->link(), HeaderValues{});
        const DateTime clock =
            runStep(TextId::ClockReadFailed, [&] { return connection->link().readClock(); });
        // The connection is closed here only when both reads succeeded, before anything is
        // printed.
        connection->close();

        const HeaderValues& header = summary.header;
        const Labels& labels = Labels::english();
        std::cout << "Firmware version: "
                  << summary.picVersion << "\n"
                  << "Operating hours:  " << summary.operatingHours << "\n"
                  << "Records stored:   " << summary.measurementCount << "\n"
                  << "Probe clock:      " << formatDateTime(clock, kDateTimeSecondsPattern) << "\n"
                  << "\nMaster\n";
        printBlock(header, 0, labels.master);
        // Block 0 is the master block; blocks 1 up to sensorCount are the sensors.
        for (int block = 1; block <= header.sensorCount(); ++block) {
            std::cout << "\nSensor " << block << "\n";
            printBlock(header, block, labels.sensor);
        }
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kProbeError;
    }
    return kSuccess;
}

} // namespace velmor::cli
