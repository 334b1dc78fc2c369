// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small measurement files of a one-sensor probe written out by hand, and an empty archive on each back
// end: an SQLite file in a temporary folder, or a fresh database on the PostgreSQL server named by
// VELMOR_TEST_POSTGRES_URL.

#include "archive/archive.hpp"
#include "archive/postgres_database.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace velmor::archive::test {

struct Download {
    std::string probe = "R0042";
    std::string launch = "05/01/26";
    int firstRecord = 0; // records are numbered from the launch, one every 15 minutes from 05/01/2026 09:00
    int count = 100;
    int gapAfter = -1;    // records after this one come two hours later
    int alteredRecord = -1; // this record's radon count differs
};

// The record's time in seconds of the probe's clock.
inline std::int64_t recordTimeOf(int record) {
    return 1767603600 + record * 900; // 05/01/2026 09:00 + record x 15 min
}

inline std::string measurementFile(const Download& d) {
    std::string text = "HEADER\r\n";
    for (int f = 0; f < 32; ++f) {
        std::string value = "0";
        if (f == 0)
            value = d.probe;
        else if (f == 3)
            value = "1";
        else if (f == 4)
            value = "15";
        else if (f == 5)
            value = d.launch;
        else if (f == 6)
            value = "09:00";
        text += "Master " + std::to_string(f) + ";" + value + ";\r\n";
    }
    for (int f = 0; f < 32; ++f)
        text += "Sensor " + std::to_string(f) + ";" + std::string(f == 2 ? "95" : f == 4 ? "2" : "0") + ";\r\n";
    text += "PIC Version;2.7;\r\n#Measurements;" + std::to_string(d.count) + ";\r\nCompteur;1300;\r\n\r\n";
    text += "MEASUREMENTS\r\n";
    for (int r = d.firstRecord; r < d.firstRecord + d.count; ++r) {
        const std::int64_t seconds = recordTimeOf(r) + (d.gapAfter >= 0 && r > d.gapAfter ? 7200 : 0);
        const std::int64_t days = seconds / 86400 - 20454; // 2026-01-01 is day 20454 since 1970
        const int minuteOfDay = static_cast<int>(seconds % 86400 / 60);
        int day = static_cast<int>(days) + 1;
        int month = 1;
        for (int length : {31, 28, 31, 30}) {
            if (day <= length)
                break;
            day -= length;
            ++month;
        }
        const int count = (r % 50) + (r == d.alteredRecord ? 7 : 0);
        const int master[16] = {r >> 8, r & 255, day, month, 26, minuteOfDay / 60, minuteOfDay % 60, 0, 72, 0, 1,
                                0, 0, 0, 0, 0};
        const int sensor[16] = {0, 0, count, 0, 0, 100, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0};
        text += "0";
        for (int v : master)
            text += "\t" + std::to_string(v);
        text += "\r\n1";
        for (int v : sensor)
            text += "\t" + std::to_string(v);
        text += "\r\n\r\n";
    }
    return text;
}

enum class Backend { Sqlite, Postgres };

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// An empty archive of its own for each test; the PostgreSQL database is dropped afterwards.
class ArchiveTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Sqlite) {
            url = "sqlite:" + (dir / "archive.sqlite").string();
            return;
        }
        const char* given = std::getenv("VELMOR_TEST_POSTGRES_URL");
        if (!given || !*given)
            GTEST_SKIP() << "VELMOR_TEST_POSTGRES_URL is not set: no PostgreSQL server to test on "
                            "(scripts/test starts one)";
        serverUrl = given;
        std::random_device seed;
        databaseName = "velmor_test_" + std::to_string(seed());
        PostgresDatabase(serverUrl).execute("CREATE DATABASE " + databaseName, {});
        url = serverUrl.substr(0, serverUrl.rfind('/') + 1) + databaseName;
    }
    void TearDown() override {
        if (!databaseName.empty())
            PostgresDatabase(serverUrl).execute("DROP DATABASE IF EXISTS " + databaseName + " WITH (FORCE)", {});
    }
    std::filesystem::path write(const std::string& name, const Download& d) {
        const auto path = dir / name;
        velmor::test::writeBytes(path, measurementFile(d));
        return path;
    }

    velmor::test::TempDir dir;
    std::string url;
    std::string serverUrl;
    std::string databaseName;
};

} // namespace velmor::archive::test
