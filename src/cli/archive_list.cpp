// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli archive list [--probe P]: the probes kept, or one probe's campaigns and conflicts.

#include "base/errors.hpp"
#include "cli/archive_session.hpp"

#include <cmath>
#include <iomanip>
#include <iostream>

namespace velmor::cli {

// Without --probe, prints one row per probe. With --probe, prints that probe's campaigns, then its
// conflicts when there are any.
int runArchiveList(Options& options) {
    const auto url = options.value("--archive");
    const auto probe = options.value("--probe");
    options.rejectUnknown();
    options.positional(0, "");
    try {
        auto store = openArchive(url);
        if (!probe) {
            // std::left stays set on the stream, so every padded field below is left-aligned; setw
            // applies only to the next field. The last column is not padded.
            std::cout << std::left << std::setw(10) << "Probe" << std::setw(10) << "Records" << std::setw(18)
                      << "First" << std::setw(18) << "Last" << std::setw(11) << "Downloads" << "Conflicts\n";
            for (const auto& p : store->probes())
                std::cout << std::setw(10) << p.probe << std::setw(10) << p.records << std::setw(18)
                          << shownTime(p.first) << std::setw(18) << shownTime(p.last) << std::setw(11)
                          << p.downloads << p.conflicts << "\n";
            return kSuccess;
        }
        std::cout << "Campaigns of probe " << *probe << "\n"
                  << std::left << std::setw(4) << "#" << std::setw(18) << "Start" << std::setw(18) << "End"
                  << std::setw(10) << "Records" << std::setw(20) << "Mean radon (Bq/m3)" << "Launched\n";
        for (const auto& c : store->campaigns(*probe))
            std::cout << std::setw(4) << c.number << std::setw(18) << shownTime(c.first) << std::setw(18)
                      << shownTime(c.last) << std::setw(10) << c.records << std::setw(20)
                      << (c.meanRadon ? std::to_string(std::llround(*c.meanRadon)) : "-") << c.launch << "\n";
        const auto conflicts = store->conflicts(*probe);
        // The conflicts heading is printed only when the probe has conflicts.
        if (!conflicts.empty()) {
            std::cout << "Conflicts (the record kept, and the file that disagreed)\n";
            for (const auto& c : conflicts)
                std::cout << shownTime(c.recordTime) << "  " << c.keptFrom << "  " << c.otherFrom << "\n";
        }
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
