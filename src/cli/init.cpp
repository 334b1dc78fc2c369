// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli init: "Initialization" from a terminal or a script. The probe's own parameters are kept
// (except the launch date and time, and the period when given) unless a parameter file replaces them.

#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/configure.hpp"
#include "cli/probe_session.hpp"
#include "files/parameter_file.hpp"
#include "link/link_error.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/parameter_set_check.hpp"
#include "operations/probe_clock.hpp"

#include <iostream>

namespace velmor::cli {

namespace {

// Only Initialized counts as success; Refused is reported as 1, like the other refusals, and any
// other outcome as 3, a probe error.
int exitCodeOf(InitializeOutcome outcome) {
    switch (outcome) {
    case InitializeOutcome::Initialized:
        return kSuccess;
    case InitializeOutcome::Refused:
        return kUsageError;
    default:
        return kProbeError;
    }
}
} // namespace

// Each option is taken out of the list before openProbeSession takes its own, and only then are
// the leftovers checked. The command line, the password, the period and the clock are all settled
// before the probe is used.
int runInit(Arguments args) {
    Options options(args);
    // The default "keep" leaves newClock empty, so the probe's clock is left as it is.
    const std::string clockText = options.value("--clock").value_or("keep");
    const std::optional<std::string> period = options.value("--period");
    const std::optional<std::string> parameterFile = options.value("--params");
    const bool yes = options.flag("--yes");
    const std::optional<std::string> password = options.value("--password");
    auto session = openProbeSession(options);
    if (!session)
        return kDataError;
    // This check comes after openProbeSession because that call removes the session's options
    // (--simulate, --device and the like) from the list; checked earlier, they would count as
    // unknown.
    if (!options.positional().empty() || !options.unknown().empty()) {
        std::cerr << usageLine(*findCommand("init")) << "\n";
        return kUsageError;
    }
    // The password is asked for only when a parameter file is to replace the probe's parameters.
    if (parameterFile && !configurationUnlocked(password, "init --params"))
        return kUsageError;
    // The measurement page's field: up to three digits, at most 240 ("0" is for the check to refuse).
    if (period) {
        const auto minutes = tryParseInt(*period);
        // For example, "-5" fails because it is negative, and "0240" fails on length although its
        // value is 240.
        if (period->empty() || period->size() > 3 || !minutes || *minutes < 0 || *minutes > 240) {
            std::cerr << "velmor-cli: --period wants whole minutes, 1 to 240\n";
            return kUsageError;
        }
    }
    // newClock stays empty for "keep"; "now" is the computer's local time cut to whole minutes.
    std::optional<DateTime> newClock;
    if (clockText == "now")
        newClock = wholeMinutes(session->clock.localNow());
    else if (clockText != "keep") {
        // parseDateTime with kDateTimePattern takes the "dd/mm/yyyy hh:nn" text named in the
        // message below.
        newClock = parseDateTime(clockText, kDateTimePattern);
        if (!newClock) {
            std::cerr << "velmor-cli: --clock wants keep, now or \"dd/mm/yyyy hh:nn\", not \"" << clockText
                      << "\"\n";
            return kUsageError;
        }
    }
    // A refused date is reported before the parameter file is read or the probe is contacted, for
    // "now" as well as for a given date.
    if (newClock)
        if (const auto refusal = clockRefusal(*newClock)) {
            std::cerr << "velmor-cli: " << englishText(*refusal) << "\n";
            return kUsageError;
        }

    // The file is read whole and checked before the probe is touched.
    HeaderValues fromFile;
    // A file that cannot be read and a parameter set the check refuses both end as 2, a refused
    // file.
    if (parameterFile) {
        try {
            fromFile = readParameterFile(*parameterFile);
            if (const auto refusal = parameterSetRefusal(fromFile, Labels::english()))
                throw Error(*parameterFile + ": " + *refusal);
        } catch (const Error& error) {
            std::cerr << "velmor-cli: " << error.what() << "\n";
            return kDataError;
        }
    }

    try {
        HeaderValues header;
        // The moment of the command is taken once. It becomes the launch date and time in the file
        // branch, and prepareInitialization is given it in the other.
        const DateTime pressedAt = session->clock.localNow();
        if (parameterFile) {
            // The probe's own header is not needed (it may be gone after a failed initialisation).
            if (newClock && !setProbeClock(*session->link, session->ui, *newClock))
                return kProbeError;
            // The file's values replace the probe's, but the launch date and time are always
            // overwritten with the moment of the command.
            header = fromFile;
            header.masterField(master::kLaunchDate) = formatDateTime(pressedAt, kShortDatePattern);
            header.masterField(master::kLaunchTime) = formatDateTime(pressedAt, kTimePattern);
        } else if (const auto read =
                       prepareInitialization(*session->link, session->ui, newClock, pressedAt, header)) {
            // Without a file, prepareInitialization gets the new clock and the moment of the
            // command and supplies the header; an empty result ends as 3.
            header = read->header;
        } else {
            return kProbeError;
        }
        // The period is applied after either source, so it also overrides a period written in the
        // parameter file.
        if (period)
            header.masterField(master::kIntegrationTime) = *period;
        // The complete header is checked here; for example, a period of "0" passes the
        // command-line check but is refused at this point, giving 1.
        if (const auto refusal = initializationRefusal(header)) {
            session->ui.error(*refusal);
            return kUsageError;
        }
        // Without --yes the question is asked on the terminal, and a declined answer gives 1.
        if (!yes && !confirmOnTerminal(initializationQuestion(header)))
            return kUsageError;
        TerminalSteps steps(session->clock);
        // TerminalSteps prints each step on its own line, plus a progress line now and then during
        // long steps.
        const InitializeOutcome outcome =
            initializeProbe({*session->link, session->ui, header, Labels::english(), &steps, false});
        if (outcome == InitializeOutcome::Initialized)
            std::cout << "Probe " << header.masterField(master::kProbeNumber) << " initialised: period "
                      << header.masterField(master::kIntegrationTime) << " min, launched "
                      << header.masterField(master::kLaunchDate) << " "
                      << header.masterField(master::kLaunchTime) << "\n";
        return exitCodeOf(outcome);
    } catch (const ConversionError& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return parameterFile ? kDataError : kProbeError;
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kProbeError;
    }
}

} // namespace velmor::cli
