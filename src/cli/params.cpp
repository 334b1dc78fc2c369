// velmor-cli params read|write: "Read Probe" and "Write Probe" of the parameter dialog, through parameter
// files.

#include "base/errors.hpp"
#include "cli/configure.hpp"
#include "cli/probe_session.hpp"
#include "files/parameter_file.hpp"
#include "files/profile_file.hpp"
#include "operations/probe_parameters.hpp"

#include <cerrno>
#include <iostream>

namespace velmor::cli {

namespace {

int readParams(ProbeSession& session, const std::filesystem::path& file) {
    const auto read = readProbeParameters(*session.link, session.ui, nullptr, HeaderValues{});
    if (!read)
        return kProbeError;
    try {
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
        // A parameter set has a "Master" section with the sensor count; anything else would write zeros.
        if (!std::filesystem::is_regular_file(file))
            throw FileError(file, "open", ENOENT);
        const ProfileFile profile = ProfileFile::load(file);
        if (!profile.value("Master", "4"))
            throw Error(file.string() + ": not a parameter file (no sensor count in its [Master] section)");
        readParameters(profile, header);
        const int sensors = header.sensorCount();
        if (sensors < 0 || sensors > kMaxHeaderSensors)
            throw Error(file.string() + ": \"" + header.masterField(master::kSensorNumber) +
                        "\" is not a probe's sensor count (0 to 15)");
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    TerminalSteps steps(session.clock);
    if (!writeProbeParameters(*session.link, session.ui, &steps, header, Labels::english()))
        return kProbeError;
    std::cout << file.string() << ": written to probe " << header.masterField(master::kProbeNumber)
              << " and read back\n";
    return kSuccess;
}
} // namespace

int runParams(Arguments args) {
    Options options(args);
    const std::optional<std::string> password = options.value("--password");
    auto session = openProbeSession(options);
    if (!session)
        return kDataError;
    const auto plain = options.positional();
    if (plain.size() != 2 || (plain[0] != "read" && plain[0] != "write") || !options.unknown().empty()) {
        std::cerr << usageLine(*findCommand("params")) << "\n";
        return kUsageError;
    }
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
