// Writes a measurement file of simulated probe records, through the same dump conversion a probe reading
// uses.
//   velmor-samplegen OUT.mra [--days D | --records N] [--period MIN] [--sensors S] [--seed N] [--start
//   dd/mm/yyyy]

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "data/labels.hpp"
#include "files/dump_conversion.hpp"
#include "files/measurement_data.hpp"
#include "link/simulated_records.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

using namespace velmor;

int main(int argc, char** argv) {
    std::filesystem::path out;
    int days = 30;
    long records = -1;
    SimulationProfile profile;
    profile.start = *encodeDateTime(2026, 1, 5, 9, 0, 0);
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto next = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw Error(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--days")
                days = parseInt(next());
            else if (arg == "--records")
                records = parseInt(next());
            else if (arg == "--period")
                profile.periodMinutes = parseInt(next());
            else if (arg == "--sensors")
                profile.sensorCount = parseInt(next());
            else if (arg == "--seed")
                profile.seed = static_cast<std::uint32_t>(parseInt(next()));
            else if (arg == "--start") {
                const std::string text = next();
                profile.start = parseDateTime(text, kDatePattern).value_or(profile.start);
            } else if (out.empty())
                out = arg;
            else
                throw Error("unexpected argument " + arg);
        }
        if (out.empty() || profile.periodMinutes < 1 || profile.sensorCount < 0 || profile.sensorCount > 4) {
            std::cerr
                << "usage: velmor-samplegen OUT.mra [--days D | --records N] [--period MIN] [--sensors 0-4]"
                   " [--seed N] [--start dd/mm/yyyy]\n";
            return 1;
        }
        if (records < 0)
            records = static_cast<long>(days) * 1440 / profile.periodMinutes;
        // Two alarm episodes, a third and two thirds of the way through.
        profile.alarmEpisodes = {
            {static_cast<int>(records / 3), static_cast<int>(records / 3 + records / 60)},
            {static_cast<int>(2 * records / 3), static_cast<int>(2 * records / 3 + records / 40)}};

        MeasurementData data;
        data.header = simulatedHeader(profile);
        data.picVersion = "2.7";
        data.measurementCount = static_cast<int>(records);
        data.operatingHours = static_cast<int>(records * profile.periodMinutes / 60 + 1250);

        const std::filesystem::path dump = std::filesystem::path(out).concat(".dump");
        {
            SimulatedRecords simulation(profile);
            std::vector<std::uint8_t> bytes;
            bytes.reserve(simulation.recordSize() * static_cast<std::size_t>(records));
            for (long index = 0; index < records; ++index)
                simulation.appendRecord(static_cast<int>(index), bytes);
            std::ofstream file(dump, std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            if (!file)
                throw Error("cannot write " + dump.string());
        }
        ConvertDump(dump, out, data, Labels::english());
        std::filesystem::remove(dump);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velmor-samplegen: " << error.what() << "\n";
        return 2;
    }
}
