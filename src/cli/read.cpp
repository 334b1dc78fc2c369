// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli read: "Read All Data" from a terminal: the probe's memory into a measurement file.

#include "base/errors.hpp"
#include "cli/measurement_input.hpp"
#include "cli/probe_session.hpp"
#include "files/output_file.hpp"
#include "link/link_error.hpp"
#include "operations/read_probe.hpp"

#include <iostream>
#include <unistd.h>

namespace velmor::cli {

namespace {

// Whether the measurement file can be written, checked before anything is asked of the probe: a whole
// memory transfer must not end in "cannot create".
std::string whyNotWritable(const std::filesystem::path& file) {
    std::error_code error;
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error))
        return "the folder " + folder.string() + " does not exist";
    if (std::filesystem::is_directory(file, error))
        return file.string() + " is a folder";
    if (::access(folder.c_str(), W_OK) != 0)
        return "the folder " + folder.string() + " cannot be written";
    if (std::filesystem::exists(file, error) && ::access(file.c_str(), W_OK) != 0)
        return file.string() + " cannot be written";
    return {};
}

} // namespace

int runRead(Arguments args) {
    Options options(args);
    auto session = openProbeSession(options);
    options.rejectUnknown();
    const std::filesystem::path out = options.positional(1, "the measurement file to write").front();
    if (!session)
        return kDataError;
    if (const std::string why = whyNotWritable(out); !why.empty()) {
        std::cerr << "velmor-cli: cannot write " << out.string() << ": " << why
                  << "; nothing was read from the probe\n";
        return kDataError;
    }
    MeasurementData data;
    TerminalProgress readingWindow;
    try {
        const ReadProbeResult result =
            readAllData({*session->link, session->workDirectory, data, Labels::english(), session->ui,
                         readingWindow, nullptr, out});
        // No connection, or a memory with nothing to write: the probe gave no file.
        if (!result.sessionLoaded)
            return kProbeError;
        copyFileReplacing(session->workDirectory / kWorkingFileName, out);
        if (result.outcome != ReadProbeOutcome::Loaded)
            return kDataError;
        printLoadNotice(out.string(), data.loadReport);
        if (result.cancelled) {
            std::cerr << "velmor-cli: reading cancelled: " << out.string() << " holds " << result.recordsRead
                      << " of the probe's " << result.recordsExpected << " records\n";
            return kCancelled;
        }
        std::cout << out.string() << ": " << result.recordsRead << " records of probe "
                  << data.header.masterField(master::kProbeNumber) << " (sensors: " << data.sensorCount
                  << ", firmware " << data.picVersion << ", operating hours: " << data.operatingHours
                  << ")\n";
    } catch (const LinkError& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kProbeError;
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        // A memory that was converted but cannot be loaded is still kept: nothing read is lost.
        const auto converted = session->workDirectory / kWorkingFileName;
        if (std::error_code ignored; std::filesystem::exists(converted, ignored)) {
            try {
                copyFileReplacing(converted, out);
                std::cerr << "velmor-cli: what was read is kept in " << out.string() << "\n";
            } catch (const Error& copyError) {
                std::cerr << "velmor-cli: " << copyError.what() << "\n";
            }
        }
        return kDataError;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
