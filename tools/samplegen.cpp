// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a measurement file of simulated probe records, through the same dump conversion a probe reading
// uses.
// velmor-samplegen --help tells the options.

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "data/labels.hpp"
#include "files/dump_conversion.hpp"
#include "files/measurement_data.hpp"
#include "files/output_file.hpp"
#include "link/simulated_records.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace velmor;

namespace {

// Printed alone for --help, and after the message of every usage error.
constexpr const char* kUsage =
    "usage: velmor-samplegen OUT.mra [--days D | --records N] [--period MIN] [--sensors S] [--seed N] "
    "[--start dd/mm/yyyy]\n"
    "       velmor-samplegen --help | --version\n"
    "Writes a measurement file of simulated probe records: D days (1 to 3650, default 30) or N records\n"
    "(1 to 65535, a probe's largest memory), every MIN minutes (1 to 240, default 15), S sensors (0 to 4,\n"
    "default 1), from the start date (default 05/01/2026 09:00).\n";

// A separate type lets main tell bad command lines (exit 1, usage text shown) from every other
// failure (exit 2).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both bounds are inclusive, and text that does not parse fails the same way as a number out of
// range: "--period 0" and "--period x" both throw, naming the option and the text given.
int wholeNumber(const std::string& option, const std::string& text, int low, int high) {
    const auto value = tryParseInt(text);
    if (!value || *value < low || *value > high)
        throw UsageError(option + " wants a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\"");
    return *value;
}

// A probe stores the year as one byte counted from 2000.
constexpr int kFirstProbeYear = 2000;
// 2000 plus 255, the largest count one byte can hold.
constexpr int kLastProbeYear = 2255;

// The records as a probe's memory would hand them over, in a file of the system's temporary folder that no
// other file can be: created exclusively, removed whatever happens.
class TemporaryDump {
public:
    // mkstemp fills in the XXXXXX of the buffer in place, so name must be a writable string; the
    // file it creates stays on disk after the descriptor is closed, and only its path is kept.
    TemporaryDump() {
        std::string name = (std::filesystem::temp_directory_path() / "velmor-samplegen-XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            throw FileError(name, "create", errno);
        ::close(fd);
        path_ = name;
    }
    // Runs on a normal return and when an exception unwinds main, so the dump does not outlive the
    // program in either case.
    ~TemporaryDump() { ::unlink(path_.c_str()); }
    // Copying is barred so that only one object ever unlinks the path.
    TemporaryDump(const TemporaryDump&) = delete;
    TemporaryDump& operator=(const TemporaryDump&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with its reason instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::filesystem::path out;
    int days = 30;
    // A negative value means no --records was given; the count is then derived from days below.
    long records = -1;
    // Needed because days already holds a default, so its value alone cannot show whether --days
    // was given.
    bool daysGiven = false;
    SimulationProfile profile;
    profile.start = *encodeDateTime(2026, 1, 5, 9, 0, 0);
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--help" || arg == "-h") {
                std::cout << kUsage;
                return 0;
            }
            if (arg == "--version") {
                std::cout << "velmor-samplegen " << VELMOR_VERSION << "\n";
                return 0;
            }
            // Moves i past the value, so the loop does not read that value as an argument of its
            // own; it throws if the option is the last argument.
            auto next = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw UsageError(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--days") {
                days = wholeNumber(arg, next(), 1, 3650);
                daysGiven = true;
            } else if (arg == "--records")
                records = wholeNumber(arg, next(), 1, 65535);
            else if (arg == "--period")
                profile.periodMinutes = wholeNumber(arg, next(), 1, 240);
            else if (arg == "--sensors")
                profile.sensorCount = wholeNumber(arg, next(), 0, 4);
            else if (arg == "--seed")
                profile.seed = static_cast<std::uint32_t>(wholeNumber(arg, next(), 0, 2147483647));
            else if (arg == "--start") {
                const std::string text = next();
                const auto date = parseDateTime(text, kDatePattern);
                if (!date)
                    throw UsageError("--start wants a date dd/mm/yyyy, not \"" + text + "\"");
                profile.start = *date;
            } else if (arg.starts_with("-"))
                throw UsageError("unknown option \"" + arg + "\"");
            else if (out.empty())
                out = arg;
            else
                throw UsageError("unexpected argument \"" + arg + "\"");
        }
        if (out.empty())
            throw UsageError("missing the measurement file to write");
        // Clashing options are reported before any range check, even when each value is valid
        // alone.
        if (daysGiven && records >= 0)
            throw UsageError("--days and --records exclude each other");
        if (records < 0) {
            // The count of whole periods in the run, truncated: the defaults give 30 × 1440 / 15 =
            // 2880 records; 3650 days every minute gives 5,256,000 and is rejected.
            records = static_cast<long>(days) * 1440 / profile.periodMinutes;
            if (records < 1 || records > 65535)
                throw UsageError(std::to_string(days) + " days every " +
                                 std::to_string(profile.periodMinutes) + " minutes make " +
                                 std::to_string(records) + " records; a probe holds 1 to 65535");
        }
        // Two alarm episodes, a third and two thirds of the way through.
        profile.alarmEpisodes = {
            {static_cast<int>(records / 3), static_cast<int>(records / 3 + records / 60)},
            {static_cast<int>(2 * records / 3), static_cast<int>(2 * records / 3 + records / 40)}};

        MeasurementData data;
        data.header = simulatedHeader(profile);
        data.picVersion = "2.7";
        data.measurementCount = static_cast<int>(records);
        // Counts whole hours of the run plus 1250; the default 2880 records every 15 minutes give
        // 720 + 1250 = 1970.
        data.operatingHours = static_cast<int>(records * profile.periodMinutes / 60 + 1250);

        // DateTime counts in days here, so minutes are divided by 1440: the default run ends 2879
        // × 15 / 1440 ≈ 29.99 days after the start.
        const DateTime last = profile.start + static_cast<double>(records - 1) * profile.periodMinutes / 1440.0;
        // This check comes before the dump is created, so a run out of range writes no temporary
        // file.
        if (decodeDateTime(profile.start).year < kFirstProbeYear || decodeDateTime(last).year > kLastProbeYear)
            throw UsageError("the records would run from " + formatDateTime(profile.start, kDatePattern) +
                             " to " + formatDateTime(last, kDatePattern) + "; a probe dates records from " +
                             std::to_string(kFirstProbeYear) + " to " + std::to_string(kLastProbeYear));
        // Declared outside the inner block so the file still exists when convertDump reads it, and
        // is removed only when main ends.
        const TemporaryDump dump;
        {
            // The inner block ends the simulation, the buffer and the output file before the
            // conversion opens the dump.
            SimulatedRecords simulation(profile);
            std::vector<std::uint8_t> bytes;
            // One allocation for all records; the largest size is 65535 records of recordSize
            // bytes.
            bytes.reserve(simulation.recordSize() * static_cast<std::size_t>(records));
            for (long index = 0; index < records; ++index)
                simulation.appendRecord(static_cast<int>(index), bytes);
            OutputFile file(dump.path(), OutputFile::Replace::Directly);
            file.write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            file.commit();
        }
        // The dump takes the same path as one read from a probe, with the header fields set above
        // and English labels.
        convertDump(dump.path(), out, data, Labels::english());
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "velmor-samplegen: " << error.what() << "\n" << kUsage;
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "velmor-samplegen: " << error.what() << "\n";
        return 2;
    }
}
