// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line tool's commands. Each returns the process exit code (below). Every command and its
// usage line live in one table, commands.cpp: a new command adds its row there.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

inline constexpr int kSuccess = 0;
inline constexpr int kUsageError = 1;
inline constexpr int kDataError = 2; // a file that cannot be read or written, or is refused
// The probe, in every command: no connection, a request that failed, a transfer that cannot be trusted, a
// verification that failed, the probe unplugged, an empty memory for `read`.
inline constexpr int kProbeError = 3;
inline constexpr int kCancelled = 4; // a reading stopped with Ctrl-C; the output holds what was read until then

using Arguments = std::span<const std::string>;

struct Command {
    std::string_view name;
    std::string_view arguments; // the usage line after "velmor-cli NAME"
    std::string_view summary;   // one line for --help
    int (*run)(Arguments);
};

// Every command, in the order --help lists them.
std::span<const Command> commands();
const Command* findCommand(std::string_view name);
// "usage: velmor-cli NAME ARGUMENTS"
std::string usageLine(const Command& command);

// A wrong command line. Thrown by the option parsing and the commands; the tool prints the reason and the
// command's usage line and exits with kUsageError.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int runInfo(Arguments args);
int runExport(Arguments args);
int runActivity(Arguments args);
int runReport(Arguments args);
int runRead(Arguments args);
int runProbeInfo(Arguments args);
int runClock(Arguments args);
int runParams(Arguments args);
int runInit(Arguments args);
int runStop(Arguments args);
int runCheck(Arguments args);
int runArchive(Arguments args);

// "--name=value" or "--name value"; removes what it took from the arguments it is given. A repeated
// option, a flag given a value and an option without its value throw UsageError.
struct Options {
    explicit Options(Arguments args);
    bool flag(std::string_view name);
    // The option's value; nothing when it is not given.
    std::optional<std::string> value(std::string_view name);
    // "--name" alone (an empty value) or "--name=value" (a following argument is never taken as its value).
    std::optional<std::string> flagOrValue(std::string_view name);
    // What is left once the options were taken: plain arguments, and options nobody asked for.
    std::vector<std::string> positional() const;
    std::vector<std::string> unknown() const;
    // Throws UsageError naming the first option nobody asked for.
    void rejectUnknown() const;
    // The plain arguments, which must be `count` (throws UsageError naming what is missing or extra).
    std::vector<std::string> positional(std::size_t count, std::string_view names) const;

private:
    std::vector<std::string> rest_;
};

// export --format csv|jsonl (open_export.cpp): FILE.mra and the table to write.
int runOpenExport(const std::vector<std::string>& files, const std::string& format,
                  const std::optional<std::string>& utcOffset);

} // namespace velmor::cli
