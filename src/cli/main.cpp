// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli: the measurement files and the probe from a terminal or a script.

#include "cli/commands.hpp"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#ifndef VELMOR_VERSION
// Used when the build does not define a version.
#define VELMOR_VERSION "unknown"
#endif

namespace {

using namespace velmor::cli;

void printHelp(std::ostream& out) {
    out << "usage: velmor-cli COMMAND ARGUMENTS...\n"
           "       velmor-cli COMMAND --help\n"
           "       velmor-cli --help | --version\n\nCommands:\n";
    for (const Command& command : commands())
        out << "  " << command.name << std::string(12 - std::min<std::size_t>(command.name.size(), 11), ' ')
            << command.summary << "\n";
    out << "\nUsage of each command:\n";
    for (const Command& command : commands())
        out << "  velmor-cli " << command.name << " " << command.arguments << "\n";
    out << "\nExit codes: 0 success; 1 wrong command line, or a refusal (wrong password, a failed check, no\n"
           "confirmation, a sensor in error); 2 a file that cannot be read or written, or is refused;\n"
           "3 the probe, in every command (no connection, a request that failed, an untrusted transfer,\n"
           "a verification that failed, an empty memory for read); 4 a reading stopped with Ctrl-C (the\n"
           "output file holds the records read until then).\n";
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with its reason instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // With no command at all, the help goes to standard error and the exit code is 1.
    if (argc < 2) {
        printHelp(std::cerr);
        return kUsageError;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printHelp(std::cout);
        return kSuccess;
    }
    if (name == "--version") {
        std::cout << "velmor-cli " << VELMOR_VERSION << "\n";
        return kSuccess;
    }
    const Command* command = findCommand(name);
    if (!command) {
        std::cerr << "velmor-cli: unknown command \"" << name << "\" (velmor-cli --help lists them)\n";
        return kUsageError;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    // A --help anywhere after the command prints only that command's usage line and succeeds
    // without running the command.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << usageLine(*command) << "\n";
        return kSuccess;
    }
    try {
        return command->run(args);
    } catch (const UsageError& error) {
        std::cerr << "velmor-cli " << command->name << ": " << error.what() << "\n"
                  << usageLine(*command) << "\n";
        return kUsageError;
    } catch (const std::bad_alloc&) {
        std::cerr << "velmor-cli " << command->name << ": not enough memory to finish; nothing was written\n";
        return kDataError;
    }
}
