// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli clock: prints the probe's clock, or sets it.

#include "base/errors.hpp"
#include "cli/configure.hpp"
#include "cli/probe_session.hpp"
#include "operations/probe_clock.hpp"

#include <iostream>

namespace velmor::cli {

int runClock(Arguments args) {
    Options options(args);
    // --set is taken before openProbeSession takes the probe options. Leftover arguments are
    // checked only afterwards, so the probe options are not counted as unknown. A session that
    // fails to open returns kDataError before that check.
    const std::optional<std::string> setText = options.value("--set");
    auto session = openProbeSession(options);
    if (!session)
        return kDataError;
    if (!options.positional().empty() || !options.unknown().empty()) {
        std::cerr << usageLine(*findCommand("clock")) << "\n";
        return kUsageError;
    }
    std::optional<DateTime> newClock;
    if (setText) {
        // "now" is the session clock's local time, truncated to whole minutes by wholeMinutes. Any
        // other text must match kDateTimePattern.
        newClock = *setText == "now" ? std::optional(wholeMinutes(session->clock.localNow()))
                                     : parseDateTime(*setText, kDateTimePattern);
        if (!newClock) {
            std::cerr << "velmor-cli: \"" << *setText << "\" is not a date and time \"dd/mm/yyyy hh:nn\"\n";
            return kUsageError;
        }
        // clockRefusal checks the new time before anything is sent to the probe; its message is
        // turned into English text.
        if (const auto refusal = clockRefusal(*newClock)) {
            std::cerr << "velmor-cli: " << englishText(*refusal) << "\n";
            return kUsageError;
        }
    }
    try {
        // With --set, the clock is written and the probe's resulting clock is printed; otherwise
        // the clock is only read. An empty result from either call means kProbeError.
        const auto clock = newClock ? setProbeClock(*session->link, session->ui, *newClock)
                                    : readProbeClock(*session->link, session->ui);
        if (!clock)
            return kProbeError;
        std::cout << "Probe clock: " << formatDateTime(*clock, kDateTimeSecondsPattern) << "\n";
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kProbeError;
    }
    return kSuccess;
}

} // namespace velmor::cli
