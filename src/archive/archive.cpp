// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive.hpp"

#include "archive/archive_location.hpp"
#include "archive/download_file.hpp"
#include "archive/schema.hpp"
#include "base/errors.hpp"
#include "base/sha256.hpp"
#include "files/open_export.hpp"
#include "files/output_file.hpp"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>

namespace velmor::archive {

namespace {
std::int64_t integer(const std::optional<std::string>& text) {
    return text ? std::stoll(*text) : 0;
}

std::string wholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(file, "open", errno);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw FileError(file, "read", errno);
    return bytes;
}

Value optionalNumber(const std::optional<int>& number) {
    Value value = nullptr;
    if (number)
        value = std::int64_t{*number};
    return value;
}

std::string isoNowUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// SQLite hands a blob's bytes over as they are; PostgreSQL's text results give bytea in hexadecimal.
bool bytesAsHex(Database& database) {
    return database.dialect() == Database::Dialect::Postgres;
}

std::string fromHex(const std::string& hex) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(digit(hex[2 * i]) << 4 | digit(hex[2 * i + 1]));
    return bytes;
}
} // namespace

Archive::Archive(const std::string& url) : Archive(connectArchive(url)) {}

Archive::Archive(std::unique_ptr<Database> database) : database_(std::move(database)) {
    prepareSchema(*database_);
}

FileImport Archive::importFile(const std::filesystem::path& file, std::optional<int> utcOffsetMinutes,
                               const std::string& storedName) {
    // The whole file is read and parsed before the archive is touched: a damaged file changes nothing. A
    // file already kept is known by its digest alone.
    const std::string bytes = wholeFile(file);
    FileImport result;
    result.sha256 = sha256Hex(bytes);
    Database& db = *database_;
    if (!db.query("SELECT probe, record_count FROM downloads WHERE sha256 = $1", {result.sha256}).empty()) {
        result.outcome = FileImport::Outcome::AlreadyArchived;
        return result;
    }
    const DownloadFile download = readDownloadFile(file, bytes);
    if (!utcOffsetMinutes)
        utcOffsetMinutes = utcOffsetWhenWritten(file);
    result.probe = download.probe;
    result.records = static_cast<std::int64_t>(download.records.size());

    WriteTransaction transaction(db);
    const std::vector<Value> downloadValues = {
        result.sha256,
        storedName.empty() ? file.filename().string() : storedName,
        isoNowUtc(),
        download.probe,
        std::int64_t{download.sensorCount},
        optionalNumber(download.periodMinutes),
        download.launch,
        std::int64_t{*utcOffsetMinutes},
        result.records,
        optionalNumber(download.operatingHours),
        Blob{download.header},
        Blob{bytes}};
    // A file already kept (by this workstation or another one at the same moment) adds nothing.
    const auto inserted = db.query(
        "INSERT INTO downloads (sha256, file_name, imported_at, probe, sensor_count, period_minutes, launch, "
        "utc_offset_minutes, record_count, operating_hours, header, raw) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) ON CONFLICT (sha256) DO NOTHING RETURNING id",
        downloadValues);
    if (inserted.empty()) {
        result.outcome = FileImport::Outcome::AlreadyArchived;
        return result;
    }
    const std::int64_t id = integer(inserted[0][0]);
    const std::int64_t staged = db.stage(download.records);
    const Value period = optionalNumber(download.periodMinutes);
    // New records first: a concurrent import of an overlapping file waits here for the other's commit, so
    // the comparisons below see every record kept.
    result.added = db.execute("INSERT INTO records (probe, record_time, download_id, blocks, radon, launch, "
                              "period_minutes) SELECT $1, record_time, $2, blocks, radon, $3, $4 FROM incoming "
                              "WHERE true ON CONFLICT (probe, record_time) DO NOTHING",
                              {download.probe, id, download.launch, period});
    if (result.added == staged) { // nothing was there before: no duplicate, no conflict
        transaction.commit();
        return result;
    }
    result.duplicates = integer(db.query("SELECT COUNT(*) FROM incoming i JOIN records r ON r.probe = $1 AND "
                                         "r.record_time = i.record_time AND r.download_id <> $2 AND r.blocks = i.blocks",
                                         {download.probe, id})[0][0]);
    result.conflicts = db.execute("INSERT INTO conflicts (probe, record_time, download_id, blocks) SELECT $1, "
                                  "i.record_time, $2, i.blocks FROM incoming i JOIN records r ON r.probe = $1 AND "
                                  "r.record_time = i.record_time WHERE r.blocks <> i.blocks ON CONFLICT DO NOTHING",
                                  {download.probe, id});
    transaction.commit();
    return result;
}

std::vector<ProbeSummary> Archive::probes() {
    std::vector<ProbeSummary> list;
    for (const Row& row : database_->query(
             "SELECT r.probe, COUNT(*), MIN(r.record_time), MAX(r.record_time), "
             "(SELECT COUNT(*) FROM downloads d WHERE d.probe = r.probe), "
             "(SELECT COUNT(*) FROM conflicts c WHERE c.probe = r.probe) FROM records r GROUP BY r.probe "
             "ORDER BY r.probe"))
        list.push_back({row[0].value_or(""), integer(row[1]), integer(row[2]), integer(row[3]), integer(row[4]),
                        integer(row[5])});
    return list;
}

std::vector<Campaign> Archive::campaigns(const std::string& probe) {
    // A campaign is a contiguous run of one probe's records: a new initialisation (another launch date and
    // time) or a gap of more than one and a half periods starts the next one.
    const auto rows = database_->query(
        "WITH marked AS (SELECT probe, record_time, radon, launch, CASE WHEN LAG(record_time) OVER w IS NULL "
        "OR LAG(launch) OVER w <> launch OR (period_minutes IS NOT NULL AND record_time - LAG(record_time) "
        "OVER w > period_minutes * 90) THEN 1 ELSE 0 END AS starts FROM records WHERE ($1 = '' OR probe = $1) "
        "WINDOW w AS (PARTITION BY probe ORDER BY record_time)), "
        "numbered AS (SELECT probe, record_time, radon, launch, SUM(starts) OVER (PARTITION BY probe ORDER BY "
        "record_time ROWS UNBOUNDED PRECEDING) AS campaign FROM marked) "
        "SELECT probe, campaign, MIN(record_time), MAX(record_time), COUNT(*), AVG(radon), MIN(launch) "
        "FROM numbered GROUP BY probe, campaign ORDER BY probe, campaign",
        {probe});
    std::vector<Campaign> list;
    for (const Row& row : rows) {
        Campaign campaign{row[0].value_or(""), static_cast<int>(integer(row[1])), integer(row[2]),
                          integer(row[3]), integer(row[4]), std::nullopt, row[6].value_or("")};
        if (row[5])
            campaign.meanRadon = std::stod(*row[5]);
        list.push_back(std::move(campaign));
    }
    return list;
}

std::vector<Conflict> Archive::conflicts(const std::string& probe) {
    std::vector<Conflict> list;
    for (const Row& row : database_->query(
             "SELECT c.probe, c.record_time, kept.file_name, other.file_name FROM conflicts c "
             "JOIN records r ON r.probe = c.probe AND r.record_time = c.record_time "
             "JOIN downloads kept ON kept.id = r.download_id JOIN downloads other ON other.id = c.download_id "
             "WHERE ($1 = '' OR c.probe = $1) ORDER BY c.probe, c.record_time, other.file_name",
             {probe}))
        list.push_back({row[0].value_or(""), integer(row[1]), row[2].value_or(""), row[3].value_or("")});
    return list;
}

RangeExport Archive::exportMeasurementFile(const std::string& probe, std::int64_t from, std::int64_t to,
                                           const std::filesystem::path& destination) {
    Database& db = *database_;
    const auto rows = db.query("SELECT record_time, " +
                                   std::string(bytesAsHex(db) ? "encode(blocks, 'hex')" : "blocks") +
                                   ", download_id FROM records WHERE probe = $1 AND record_time >= $2 AND "
                                   "record_time <= $3 ORDER BY record_time",
                               {probe, from, to});
    if (rows.empty())
        throw ArchiveError("The archive holds no record of probe " + probe + " in that period.");
    const std::int64_t newest = integer(rows.back()[2]);
    const auto about = db.query("SELECT sensor_count, operating_hours FROM downloads WHERE id = $1", {newest});
    const auto first = db.query("SELECT utc_offset_minutes FROM downloads WHERE id = $1", {integer(rows[0][2])});
    const int sensorCount = static_cast<int>(integer(about.at(0)[0]));
    const std::string header = db.readBlob("SELECT header FROM downloads WHERE id = $1", {newest}).value_or("");

    RangeExport result;
    result.utcOffsetMinutes = static_cast<int>(integer(first.at(0)[0]));
    const std::size_t blockBytes = static_cast<std::size_t>(16 * (sensorCount + 1));
    std::string records;
    for (const Row& row : rows) {
        const std::string blocks = bytesAsHex(db) ? fromHex(row[1].value_or("")) : row[1].value_or("");
        if (blocks.size() != blockBytes) {
            ++result.leftOut;
            continue;
        }
        ++result.records;
        for (int b = 0; b <= sensorCount; ++b) {
            records += std::to_string(b);
            for (int i = 0; i < 16; ++i) {
                records += '\t';
                records += std::to_string(static_cast<unsigned char>(blocks[static_cast<std::size_t>(16 * b + i)]));
            }
            records += "\r\n";
        }
        records += "\r\n";
    }
    OutputFile out(destination, OutputFile::Replace::Atomically);
    out.write(header);
    out.write("#Measurements;" + std::to_string(result.records) + ";\r\n");
    if (about.at(0)[1])
        out.write("Compteur;" + *about.at(0)[1] + ";\r\n");
    out.write("\r\nMEASUREMENTS\r\n");
    out.write(records);
    out.commit();
    return result;
}

Verification Archive::verify(const std::function<void(std::int64_t, std::int64_t)>& progress) {
    Verification result;
    const auto files = database_->query("SELECT id, sha256, file_name FROM downloads ORDER BY id");
    for (const Row& row : files) {
        const auto raw = database_->readBlob("SELECT raw FROM downloads WHERE id = $1", {integer(row[0])});
        const std::string found = sha256Hex(raw.value_or(""));
        if (found != row[1].value_or(""))
            result.damaged.push_back(row[2].value_or("") + " (kept with SHA-256 " + row[1].value_or("") +
                                     ", now " + found + ")");
        ++result.checked;
        if (progress)
            progress(result.checked, static_cast<std::int64_t>(files.size()));
    }
    return result;
}

} // namespace velmor::archive
