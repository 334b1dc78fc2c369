// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli params read|write: "Read Probe" and "Write Probe" of the parameter dialog, through parameter
// files.

#include "base/errors.hpp"
#include "cli/configure.hpp"
#include "cli/probe_session.hpp"
#include "files/output_file.hpp"
#include "files/parameter_file.hpp"
#include "operations/probe_parameters.hpp"

#include <iostream>

namespace velmor::cli {

namespace {

int readParams(ProbeSession& session, const std::filesystem::path& file) {
    // A destination that cannot be written (a folder, a read-only file) is refused before the probe is read,
    // so that nothing is said to have succeeded first.
    try {
        // The object is built and dropped at once only to find out whether the destination can be
        // opened for replacement.
        const OutputFile destinationCheck(file, OutputFile::Replace::Atomically);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    // An empty result means the read from the probe failed, which gives 3.
    const auto read = readProbeParameters(*session.link, session.ui, nullptr, HeaderValues{});
    if (!read)
        return kProbeError;
    try {
        // A file that cannot be saved gives 2 even though the probe was read.
        saveParameterFile(file, read->header);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    std::cout << file.string() << ": parameters of probe " << read->header.masterField(master::kProbeNumber)
              << " (sensors: " << read->header.masterField(master::kSensorNumber) << ", firmware "
              << read->picVersion << ")\n";
    return kSuccess;
}

int writeParams(ProbeSession& session, const std::filesystem::path& file) {
    HeaderValues header;
    try {
        // The file is read and parsed before the probe is contacted; a bad file gives 2.
        header = readParameterFile(file);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    TerminalSteps steps(session.clock);
    // Refused means the parameters were refused, which gives 2; ConnectionFailed gives 3. The
    // success message reports that the values were also read back.
    switch (writeProbeParameters(*session.link, session.ui, &steps, header, Labels::english())) {
    case WriteParametersOutcome::Refused:
        return kDataError;
    case WriteParametersOutcome::ConnectionFailed:
        return kProbeError;
    case WriteParametersOutcome::Written:
        break;
    }
    std::cout << file.string() << ": written to probe " << header.masterField(master::kProbeNumber)
              << " and read back\n";
    return kSuccess;
}
} // namespace

int runParams(Arguments args) {
    Options options(args);
    const std::optional<std::string> password = options.value("--password");
    // The session is opened before the positional check so that its options are already out of the
    // list.
    auto session = openProbeSession(options);
    if (!session)
        return kDataError;
    const auto plain = options.positional();
    // Exactly "read FILE" or "write FILE" is accepted; anything else prints the usage line and
    // gives 1.
    if (plain.size() != 2 || (plain[0] != "read" && plain[0] != "write") || !options.unknown().empty()) {
        std::cerr << usageLine(*findCommand("params")) << "\n";
        return kUsageError;
    }
    // The password is required for reading as well as for writing.
    if (!configurationUnlocked(password, "params"))
        return kUsageError;
    try {
        return plain[0] == "read" ? readParams(*session, plain[1]) : writeParams(*session, plain[1]);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kProbeError;
    }
}

} // namespace velmor::cli
