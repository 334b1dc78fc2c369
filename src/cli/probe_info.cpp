// velmor-cli probe-info: what a connected probe says about itself, without reading its memory.

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "cli/columns.hpp"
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
        std::cout << "  " << padded(labels[field], 40) << value << "\n";
    }
}
} // namespace

int runProbeInfo(Arguments args) {
    Options options(args);
    auto session = openProbeSession(options);
    options.rejectUnknown();
    options.positional(0, "");
    if (!session)
        return kDataError;
    ProbeLink& link = *session->link;
    if (!link.USB_ProbeConnect()) {
        session->ui.warn(kConnectionFailedText);
        return kDataError;
    }
    try {
        std::string picVersion;
        int operatingHours = 0;
        const std::string version = link.USB_ProbeReadVersion(picVersion);
        link.USB_ProbeReadCounterCond(picVersion, operatingHours);
        const int records = link.USB_ProbeReadNumMeas();
        const DateTime clock = link.USB_ProbeReadClock();
        HeaderValues header;
        link.USB_ProbeReadHeader(header);
        link.USB_ProbeDisconnect();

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
        link.USB_ProbeDisconnect();
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
