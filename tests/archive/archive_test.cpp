// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive.hpp"
#include "archive/archive_location.hpp"
#include "archive/schema.hpp"
#include "archive_fixture.hpp"
#include "base/errors.hpp"

#include <thread>

namespace velmor::archive::test {
namespace {

using velmor::test::readBytes;

std::int64_t count(Archive& archive, const std::string& table) {
    return std::stoll(*archive.database().query("SELECT COUNT(*) FROM " + table)[0][0]);
}

// Overlapping downloads of one probe merge: the shared records are dropped as duplicates, a file imported
// again adds nothing, and one record that differs is kept aside as a conflict, never written over.
TEST_P(ArchiveTest, MergesOverlapsDropsDuplicatesAndKeepsConflictsAside) {
    Archive archive(url);
    const auto first = write("first.mra", {.count = 100});
    const auto a = archive.importFile(first, 60);
    EXPECT_EQ(a.added, 100);
    EXPECT_FALSE(a.merged());

    const auto b = archive.importFile(write("second.mra", {.firstRecord = 50, .count = 100, .alteredRecord = 60}), 60);
    EXPECT_EQ(b.added, 50);
    EXPECT_EQ(b.duplicates, 49);
    EXPECT_EQ(b.conflicts, 1);
    EXPECT_TRUE(b.merged());

    const auto again = archive.importFile(first, 60);
    EXPECT_EQ(again.outcome, FileImport::Outcome::AlreadyArchived);
    EXPECT_EQ(count(archive, "downloads"), 2);

    const auto probes = archive.probes();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].records, 150);
    EXPECT_EQ(probes[0].conflicts, 1);
    const auto conflicts = archive.conflicts();
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].recordTime, recordTimeOf(60));
    EXPECT_EQ(conflicts[0].keptFrom, "first.mra");
    EXPECT_EQ(conflicts[0].otherFrom, "second.mra");

    // The first file's records come back byte for byte: the kept record is the first one.
    const auto out = dir / "out.mra";
    archive.exportMeasurementFile("R0042", recordTimeOf(0), recordTimeOf(99), out);
    EXPECT_EQ(readBytes(out), readBytes(first));
}

// A new initialisation or a gap of more than one and a half periods starts a campaign.
TEST_P(ArchiveTest, FindsCampaignsAsContiguousRuns) {
    Archive archive(url);
    archive.importFile(write("a.mra", {.count = 40, .gapAfter = 19}), 60);
    archive.importFile(write("b.mra", {.launch = "20/01/26", .firstRecord = 2000, .count = 10}), 60);
    archive.importFile(write("other.mra", {.probe = "R0007", .count = 5}), 60);

    const auto all = archive.campaigns();
    ASSERT_EQ(all.size(), 4u);
    const auto r42 = archive.campaigns("R0042");
    ASSERT_EQ(r42.size(), 3u);
    EXPECT_EQ(r42[0].records, 20);
    EXPECT_EQ(r42[0].first, recordTimeOf(0));
    EXPECT_EQ(r42[0].last, recordTimeOf(19));
    EXPECT_EQ(r42[1].records, 20);
    EXPECT_EQ(r42[2].records, 10);
    EXPECT_EQ(r42[2].launch, "20/01/26 09:00");
    ASSERT_TRUE(r42[0].meanRadon);
    EXPECT_GT(*r42[0].meanRadon, 0);
}

// A damaged file changes nothing; nor does an import that fails inside the database (on PostgreSQL the
// server session is ended in the middle of it). The same file then imports whole.
TEST_P(ArchiveTest, AFailedImportLeavesTheArchiveAsItWas) {
    Archive archive(url);
    auto damaged = measurementFile({.count = 10});
    damaged.replace(damaged.rfind("\t0\t0\t0\t0\t0\r\n"), 3, "\tx\t");
    velmor::test::writeBytes(dir / "damaged.mra", damaged);
    EXPECT_THROW(archive.importFile(dir / "damaged.mra", 60), Error);

    const auto file = write("good.mra", {.count = 30});
    if (GetParam() == Backend::Sqlite)
        archive.database().execute("CREATE TRIGGER fail AFTER INSERT ON records BEGIN SELECT RAISE(ABORT, "
                                   "'disk gone'); END");
    else {
        archive.database().execute("CREATE FUNCTION end_session() RETURNS trigger AS $$ BEGIN PERFORM "
                                   "pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$ LANGUAGE plpgsql");
        archive.database().execute(
            "CREATE TRIGGER fail AFTER INSERT ON records FOR EACH STATEMENT EXECUTE FUNCTION end_session()");
    }
    try {
        archive.importFile(file, 60);
        ADD_FAILURE() << "the import did not fail";
    } catch (const ArchiveError& error) {
        EXPECT_NE(std::string(error.what()).find("refused"), std::string::npos) << error.what();
    }

    Archive reopened(url);
    EXPECT_EQ(count(reopened, "downloads"), 0);
    EXPECT_EQ(count(reopened, "records"), 0);
    reopened.database().execute("DROP TRIGGER fail" + std::string(GetParam() == Backend::Sqlite ? "" : " ON records"));
    EXPECT_EQ(reopened.importFile(file, 60).added, 30);
}

// Two workstations importing the same overlapping files at once end with one copy of each record.
TEST_P(ArchiveTest, ConcurrentImportsKeepOneCopyOfEachRecord) {
    Archive{url}; // the schema, made once
    std::vector<std::filesystem::path> files;
    for (int n = 0; n < 6; ++n)
        files.push_back(write("part" + std::to_string(n) + ".mra", {.firstRecord = n * 50, .count = 100}));
    auto station = [&](bool reversed) {
        Archive archive(url);
        for (std::size_t i = 0; i < files.size(); ++i)
            archive.importFile(files[reversed ? files.size() - 1 - i : i], 60);
    };
    std::thread one(station, false);
    std::thread two(station, true);
    one.join();
    two.join();
    Archive archive(url);
    EXPECT_EQ(count(archive, "downloads"), 6);
    EXPECT_EQ(count(archive, "records"), 350);
    EXPECT_EQ(count(archive, "conflicts"), 0);
}

// The kept raw files are hashed again: one changed behind the archive's back is named.
TEST_P(ArchiveTest, VerifyNamesARawFileThatChanged) {
    Archive archive(url);
    archive.importFile(write("a.mra", {.count = 5}), 60);
    archive.importFile(write("b.mra", {.probe = "R0001", .count = 5}), 60);
    EXPECT_TRUE(archive.verify().damaged.empty());
    archive.database().execute("UPDATE downloads SET raw = $1 WHERE file_name = 'b.mra'", {Blob{"changed"}});
    const auto result = archive.verify();
    EXPECT_EQ(result.checked, 2);
    ASSERT_EQ(result.damaged.size(), 1u);
    EXPECT_NE(result.damaged[0].find("b.mra"), std::string::npos);
}

// An archive from a newer version is refused whole and left as it is.
TEST_P(ArchiveTest, RefusesAnArchiveOfANewerVersion) {
    {
        Archive archive(url);
        archive.importFile(write("a.mra", {.count = 5}), 60);
        archive.database().execute("UPDATE archive_meta SET value = '99' WHERE key = 'schema_version'");
    }
    try {
        Archive newer(url);
        ADD_FAILURE() << "opened";
    } catch (const ArchiveError& error) {
        EXPECT_NE(std::string(error.what()).find("newer version"), std::string::npos) << error.what();
    }
    auto database = connectArchive(url);
    EXPECT_EQ(schemaVersion(*database), 99);
    EXPECT_EQ(database->query("SELECT COUNT(*) FROM records")[0][0], "5");
}

INSTANTIATE_TEST_SUITE_P(Backends, ArchiveTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

// The server's refusal is told, and the password never shows in the message.
TEST(ArchiveLocation, AWrongPasswordOrUrlIsToldWithoutThePassword) {
    const char* server = std::getenv("VELMOR_TEST_POSTGRES_URL");
    if (!server || !*server)
        GTEST_SKIP() << "VELMOR_TEST_POSTGRES_URL is not set";
    std::string url = server;
    const auto at = url.rfind('@');
    const auto colon = url.rfind(':', at);
    url = url.substr(0, colon + 1) + "wrong-secret" + url.substr(at);
    try {
        Archive archive(url);
        ADD_FAILURE() << "connected";
    } catch (const ArchiveError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("password authentication failed"), std::string::npos) << message;
        EXPECT_EQ(message.find("wrong-secret"), std::string::npos) << message;
    }
    EXPECT_THROW(connectArchive("mysql://x"), ArchiveError);
}

} // namespace
} // namespace velmor::archive::test
