#pragma once
// The command-line tool's commands. Each returns the process exit code: 0 success, 1 usage error (or a
// refusal: wrong password, a failed check, no confirmation), 2 a file (or, for read and probe-info, a
// probe) that cannot be read or written, 3 the probe of a configuration command: no connection, a
// communication failure, a verification that failed.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

inline constexpr int kSuccess = 0;
inline constexpr int kUsageError = 1;
inline constexpr int kDataError = 2;
inline constexpr int kProbeError = 3;

using Arguments = std::span<const std::string>;

int runInfo(Arguments args);
int runExport(Arguments args);
int runActivity(Arguments args);
int runRead(Arguments args);
int runProbeInfo(Arguments args);
int runClock(Arguments args);
int runParams(Arguments args);
int runInit(Arguments args);
int runStop(Arguments args);
int runCheck(Arguments args);

// "--name=value" or "--name value"; removes what it took from the arguments it is given.
struct Options {
    explicit Options(Arguments args);
    bool flag(std::string_view name);
    bool value(std::string_view name, std::string& into);
    // What is left once the options were taken: plain arguments, and options nobody asked for.
    std::vector<std::string> positional() const;
    std::vector<std::string> unknown() const;

private:
    std::vector<std::string> rest_;
};

} // namespace velmor::cli
