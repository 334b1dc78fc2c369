// velmor-cli: the measurement files and the probe from a terminal or a script.

#include "cli/commands.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(velmor::cli::Arguments);
};

const Command kCommands[] = {
    {"info", "info FILE.mra [--json]", velmor::cli::runInfo},
    {"export", "export FILE.mra OUT.xls", velmor::cli::runExport},
    {"activity",
     "activity FILE.mra --from \"dd/mm/yyyy hh:nn\" --to \"dd/mm/yyyy hh:nn\" [--cumul N] [--smooth N] "
     "[--peak-filter] [--json]",
     velmor::cli::runActivity},
    {"read", "read OUT.mra [--simulate[=STATE_FILE]] [--fault=NAME,...] [--rate=B/S] [--device=VID:PID]",
     velmor::cli::runRead},
    {"probe-info", "probe-info [--simulate[=STATE_FILE]] [--fault=NAME,...] [--rate=B/S] [--device=VID:PID]",
     velmor::cli::runProbeInfo},
    {"clock", "clock [--set now|\"dd/mm/yyyy hh:nn\"] [PROBE OPTIONS]", velmor::cli::runClock},
    {"params", "params read OUT.par | params write IN.par [--password TEXT] [PROBE OPTIONS]",
     velmor::cli::runParams},
    {"init",
     "init [--clock keep|now|\"dd/mm/yyyy hh:nn\"] [--period MIN] [--params IN.par --password TEXT] [--yes] "
     "[PROBE OPTIONS]",
     velmor::cli::runInit},
    {"stop", "stop [--yes] [PROBE OPTIONS]", velmor::cli::runStop},
    {"check", "check [PROBE OPTIONS]", velmor::cli::runCheck},
};

int usage() {
    std::cerr << "usage: velmor-cli COMMAND ...\n";
    for (const Command& command : kCommands)
        std::cerr << "  velmor-cli " << command.usage << "\n";
    std::cerr
        << "PROBE OPTIONS: [--simulate[=STATE_FILE]] [--fault=NAME,...] [--rate=B/S] [--device=VID:PID]\n";
    return velmor::cli::kUsageError;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::string name = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& command : kCommands)
        if (name == command.name)
            return command.run(args);
    std::cerr << "velmor-cli: unknown command \"" << name << "\"\n";
    return usage();
}
