// velmor-cli read: "Read All Data" from a terminal: the probe's memory into a measurement file.

#include "base/errors.hpp"
#include "cli/probe_session.hpp"
#include "operations/read_probe.hpp"

#include <iostream>

namespace velmor::cli {

int runRead(Arguments args) {
    Options options(args);
    auto session = openProbeSession(options);
    const auto files = options.positional();
    if (!session)
        return kUsageError;
    if (files.size() != 1 || !options.unknown().empty()) {
        std::cerr << "usage: velmor-cli read OUT.mra [--simulate[=STATE_FILE]] [--fault=NAME,...] "
                     "[--device=VID:PID] [--trace=FILE]\n";
        return kUsageError;
    }
    MeasurementData data;
    TerminalProgress readingWindow;
    try {
        const ReadProbeResult result = ReadAllData({*session->link, session->workDirectory, data,
                                                    Labels::english(), session->ui, readingWindow, nullptr});
        if (!result.sessionLoaded)
            return kDataError;
        std::filesystem::copy_file(session->workDirectory / kWorkingFileName, files[0],
                                   std::filesystem::copy_options::overwrite_existing);
        if (result.outcome != ReadProbeOutcome::Loaded)
            return kDataError;
        std::cout << files[0] << ": " << result.recordsRead << " records of probe "
                  << data.header.masterField(master::kProbeNumber) << " (sensors: " << data.sensorCount
                  << ", firmware " << data.picVersion << ", operating hours: " << data.operatingHours
                  << ")\n";
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
