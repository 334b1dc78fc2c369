// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli stop and check: "Stop" and the sensor check window's "CHECK".

#include "base/errors.hpp"
#include "cli/configure.hpp"
#include "cli/probe_session.hpp"
#include "operations/stop_and_check.hpp"

#include <iostream>

namespace velmor::cli {

// The session is opened before the leftover options are checked, because openProbeSession takes
// its own options first. A session that cannot open therefore gives a data error even when other
// arguments are wrong. Unless --yes is given, a refused confirmation exits with kUsageError before
// the probe is touched.
int runStop(Arguments args) {
    Options options(args);
    const bool yes = options.flag("--yes");
    auto session = openProbeSession(options);
    if (!session)
        return kDataError;
    if (!options.positional().empty() || !options.unknown().empty()) {
        std::cerr << usageLine(*findCommand("stop")) << "\n";
        return kUsageError;
    }
    if (!yes && !confirmOnTerminal(kStopQuestionText))
        return kUsageError;
    try {
        // Only StopOutcome::Stopped counts as success; every other outcome is reported as an
        // unreachable probe.
        if (stopProbe(*session->link, session->ui, false) == StopOutcome::Stopped)
            return kSuccess;
        std::cerr << "velmor-cli: the probe could not be reached; it was not stopped\n";
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
    }
    return kProbeError;
}

// The exit code carries the result of the check: success only when the log line ends in "OK",
// kUsageError when a sensor is in error, and kProbeError when the probe cannot be reached or an
// Error is thrown.
int runCheck(Arguments args) {
    Options options(args);
    auto session = openProbeSession(options);
    if (!session)
        return kDataError;
    if (!options.positional().empty() || !options.unknown().empty()) {
        std::cerr << usageLine(*findCommand("check")) << "\n";
        return kUsageError;
    }
    try {
        const auto check = checkSensors(*session->link, session->ui);
        // An empty result means no answer from the probe, which is distinct from a sensor fault.
        if (!check) {
            std::cerr << "velmor-cli: the probe could not be reached\n";
            return kProbeError;
        }
        std::cout << terminalLines(check->memo) << check->logLine << "\n";
        // A sensor in error is what the check is for: a script can tell it from the exit code.
        return check->logLine.ends_with("OK") ? kSuccess : kUsageError;
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kProbeError;
    }
}

} // namespace velmor::cli
