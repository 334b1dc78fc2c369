// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement archive: a laboratory's year (1,000 downloads of 2,880 records) imported into an empty
// archive (target under 20 s on SQLite), the same files again (under 5 s, nothing added), and one probe's
// ten-year history (350,000 records from 120 downloads) taken out of the archive and loaded as a file
// is. The import's peak heap is reported: it holds one file's records at a time. PostgreSQL runs too when
// VELMOR_TEST_POSTGRES_URL names a server (scripts/test-postgres start makes one).

#include "allocation_tracking.hpp"
#include "archive/archive.hpp"
#include "archive/postgres_database.hpp"
#include "base/datetime.hpp"
#include "data/labels.hpp"
#include "files/measurement_loader.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmor::archive::Archive;

const fs::path kDir = fs::path(VELMOR_BENCH_DIR) / "archive";

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// samplegen's file for a start day, its probe number replaced.
void makeFile(const fs::path& file, const std::string& start, const std::string& records, const std::string& probe) {
    if (fs::exists(file))
        return;
    const fs::path made = fs::path(file).concat(".gen");
    const std::string command = std::string(VELMOR_SAMPLEGEN) + " '" + made.string() + "' --records " + records +
                                " --start " + start;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("samplegen failed");
    std::string text = readAll(made);
    text.replace(text.find("#Probe;R1042;"), 13, "#Probe;" + probe + ";");
    std::ofstream(file, std::ios::binary) << text;
    fs::remove(made);
}

std::string startDay(int index, int daysEach) {
    return velmor::formatDateTime(*velmor::encodeDateTime(2016, 1, 1) + index * daysEach, velmor::kDatePattern);
}

// 40 probes, 25 consecutive 30-day downloads each.
const std::vector<fs::path>& laboratoryYear() {
    static std::vector<fs::path> files = [] {
        std::vector<fs::path> list;
        fs::create_directories(kDir / "year");
        for (int d = 0; d < 25; ++d)
            for (int p = 0; p < 40; ++p) {
                const fs::path file = kDir / "year" / ("p" + std::to_string(p) + "-" + std::to_string(d) + ".mra");
                const fs::path first = kDir / "year" / ("p0-" + std::to_string(d) + ".mra");
                if (p == 0)
                    makeFile(file, startDay(d, 30), "2880", "L000");
                else if (!fs::exists(file)) {
                    std::string text = readAll(first);
                    text.replace(text.find("#Probe;L000;"), 12, "#Probe;L" + std::to_string(1000 + p).substr(1) + ";");
                    std::ofstream(file, std::ios::binary) << text;
                }
                list.push_back(file);
            }
        return list;
    }();
    return files;
}

// 120 downloads of 2,917 records, one after the other: ten years every 15 minutes.
const std::vector<fs::path>& tenYears() {
    static std::vector<fs::path> files = [] {
        std::vector<fs::path> list;
        fs::create_directories(kDir / "history");
        for (int d = 0; d < 120; ++d) {
            const fs::path file = kDir / "history" / ("h" + std::to_string(d) + ".mra");
            makeFile(file, startDay(d, 31), "2917", "H001");
            list.push_back(file);
        }
        return list;
    }();
    return files;
}

// A fresh archive on the back end: an SQLite file, or a new PostgreSQL database.
std::string freshArchive(bool postgres, const std::string& name) {
    if (!postgres) {
        const fs::path file = kDir / (name + ".sqlite");
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(fs::path(file).concat(suffix));
        return "sqlite:" + file.string();
    }
    const std::string server = std::getenv("VELMOR_TEST_POSTGRES_URL");
    velmor::archive::PostgresDatabase admin(server);
    admin.execute("DROP DATABASE IF EXISTS velmor_bench_" + name + " WITH (FORCE)", {});
    admin.execute("CREATE DATABASE velmor_bench_" + name, {});
    return server.substr(0, server.rfind('/') + 1) + "velmor_bench_" + name;
}

bool skipWithoutServer(benchmark::State& state, bool postgres) {
    const char* server = std::getenv("VELMOR_TEST_POSTGRES_URL");
    if (postgres && (!server || !*server)) {
        state.SkipWithError("VELMOR_TEST_POSTGRES_URL is not set");
        return true;
    }
    return false;
}

void BM_ArchiveImportLaboratoryYear(benchmark::State& state) {
    const bool postgres = state.range(0) == 1;
    if (skipWithoutServer(state, postgres))
        return;
    const auto& files = laboratoryYear();
    const std::string url = freshArchive(postgres, "year");
    std::size_t peak = 0;
    std::int64_t added = 0;
    for (auto _ : state) {
        Archive archive(url);
        const std::size_t before = velmor::bench::currentAllocation();
        velmor::bench::resetPeakAllocation();
        for (const auto& file : files)
            added += archive.importFile(file, 60).added;
        peak = velmor::bench::peakAllocation() - before;
    }
    state.counters["records_added"] = static_cast<double>(added);
    state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1 << 20);
    // Again: every file is known by its SHA-256 and adds nothing.
    Archive archive(url);
    const auto start = std::chrono::steady_clock::now();
    std::int64_t addedAgain = 0;
    for (const auto& file : files)
        addedAgain += archive.importFile(file, 60).added;
    state.counters["reimport_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["reimport_added"] = static_cast<double>(addedAgain);
}
BENCHMARK(BM_ArchiveImportLaboratoryYear)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ArchiveOpenTenYearHistory(benchmark::State& state) {
    const bool postgres = state.range(0) == 1;
    if (skipWithoutServer(state, postgres))
        return;
    const std::string url = freshArchive(postgres, "history");
    {
        Archive archive(url);
        for (const auto& file : tenYears())
            archive.importFile(file, 60);
    }
    Archive archive(url);
    const fs::path working = kDir / "history-working.mra";
    std::int64_t records = 0;
    for (auto _ : state) {
        // What the program does to show it: the archive's records as its working file, then the load.
        records = archive.exportMeasurementFile("H001", 0, std::numeric_limits<std::int64_t>::max(), working).records;
        velmor::MeasurementData data;
        velmor::loadMeasurementFile(working, data);
        benchmark::DoNotOptimize(data);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ArchiveOpenTenYearHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
