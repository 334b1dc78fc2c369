// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.hpp"

namespace velmor::cli {

namespace {

// Appended by string-literal concatenation to every command that talks to a probe; it is undefined
// after the table.
#define VELMOR_PROBE_OPTIONS                                                                                 \
    "[--simulate[=STATE_FILE]] [--fault=NAME,...] [--rate=B/S] [--device=VID:PID] [--trace=FILE]"

// The rows are in the order --help lists them. findCommand returns the first row with a matching
// name, so names must be unique. The report row exists only when VELMOR_CLI_REPORT is defined.
const Command kCommands[] = {
    {"info", "FILE.mra [--json]", "what a measurement file holds", runInfo},
    {"export", "FILE.mra OUT.xls|OUT.csv|OUT.jsonl [--format xls|csv|jsonl] [--utc-offset +hh:mm]",
     "the tab-separated table of a measurement file, or its open data (CSV, JSON Lines)", runExport},
    {"activity",
     "FILE.mra --from \"dd/mm/yyyy hh:nn\" --to \"dd/mm/yyyy hh:nn\" [--cumul N] [--smooth N] "
     "[--peak-filter] "
     "[--calibration-uncertainty PCT] [--json]",
     "the mean radon volumic activity over a period", runActivity},
#ifdef VELMOR_CLI_REPORT
    {"report",
     "FILE.mra --from \"dd/mm/yyyy hh:nn\" --to \"dd/mm/yyyy hh:nn\" [--protocol short-term|long-term|none] "
     "[--reference BQM3] [--unit bq|pci] [--calibration-uncertainty PCT] [--site TEXT] [--address TEXT] "
     "[--customer TEXT] [--operator TEXT] [--remarks TEXT] -o REPORT.pdf [--json]",
     "the measurement report of a period as an archival PDF", runReport},
#endif
    {"read", "OUT.mra " VELMOR_PROBE_OPTIONS, "reads the probe's memory into a measurement file", runRead},
    {"probe-info", VELMOR_PROBE_OPTIONS, "what a connected probe says about itself", runProbeInfo},
    {"clock", "[--set now|\"dd/mm/yyyy hh:nn\"] " VELMOR_PROBE_OPTIONS, "prints or sets the probe's clock",
     runClock},
    {"params", "read OUT.par | write IN.par [--password TEXT] " VELMOR_PROBE_OPTIONS,
     "reads the probe's parameters into a parameter file, or writes them from one", runParams},
    {"init",
     "[--clock keep|now|\"dd/mm/yyyy hh:nn\"] [--period MIN] [--params IN.par --password TEXT] "
     "[--yes] " VELMOR_PROBE_OPTIONS,
     "prepares the probe for a new campaign: parameters, verification, erased memory, started", runInit},
    {"stop", "[--yes] " VELMOR_PROBE_OPTIONS, "stops the probe's acquisition", runStop},
    {"check", VELMOR_PROBE_OPTIONS, "the sensor check", runCheck},
    {"archive",
     "add FILE|FOLDER... | list [--probe P] | export --probe P [--from TIME] [--to TIME] OUT.mra|OUT.csv|OUT.jsonl "
     "| verify [--archive URL]",
     "the measurement archive: downloads kept and merged per probe", runArchive},
};

#undef VELMOR_PROBE_OPTIONS

} // namespace

// A span over the static table, valid for the whole run of the program.
std::span<const Command> commands() {
    return kCommands;
}

// Returns nullptr for a name not in the table; callers such as runClock dereference the result
// only for a name they know is in the table.
const Command* findCommand(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name)
            return &command;
    return nullptr;
}

// For example, "usage: velmor-cli stop [--yes] [--simulate[=STATE_FILE]] ...".
std::string usageLine(const Command& command) {
    return "usage: velmor-cli " + std::string(command.name) + " " + std::string(command.arguments);
}

} // namespace velmor::cli
