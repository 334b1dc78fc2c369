// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement archive: every download kept unchanged with its SHA-256, its records merged per probe
// (identified by probe number and record time; duplicates dropped, a differing record kept aside as a
// conflict, never overwritten), and the campaigns found in them. One import is one transaction: a
// failure or a lost connection leaves the archive as it was before.

#include "archive/database.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmor::archive {

struct FileImport {
    enum class Outcome { Imported, AlreadyArchived };
    Outcome outcome = Outcome::Imported;
    std::string probe;
    std::string sha256;
    std::int64_t records = 0;    // dated records in the file
    std::int64_t added = 0;      // new to the archive
    std::int64_t duplicates = 0; // already kept, identical: dropped
    std::int64_t conflicts = 0;  // already kept with other values: kept aside
    // The file overlapped records already kept for its probe.
    bool merged() const noexcept { return duplicates + conflicts > 0; }
};

struct ProbeSummary {
    std::string probe;
    std::int64_t records = 0;
    std::int64_t first = 0; // record times, seconds of the probe's clock
    std::int64_t last = 0;
    std::int64_t downloads = 0;
    std::int64_t conflicts = 0;
};

struct Campaign {
    std::string probe;
    int number = 0; // from 1 within the probe
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t records = 0;
    std::optional<double> meanRadon; // Bq/m3 of sensor 1
    std::string launch;
};

struct Conflict {
    std::string probe;
    std::int64_t recordTime = 0;
    std::string keptFrom;  // the file whose record is kept
    std::string otherFrom; // the file that disagreed
};

struct Verification {
    std::int64_t checked = 0;
    std::vector<std::string> damaged; // "file (sha256 expected, found)"
};

struct RangeExport {
    std::int64_t records = 0;
    std::int64_t leftOut = 0; // records of another sensor count than the header written
    int utcOffsetMinutes = 0; // of the download that holds the range's first record
};

class Archive {
public:
    // Connects and brings the schema up to date. Throws ArchiveError.
    explicit Archive(const std::string& url);
    explicit Archive(std::unique_ptr<Database> database);

    // Imports one measurement file. `utcOffsetMinutes` is the computer's offset when the probe was read
    // (the offset at the file's modification time when not given). Throws velmor::Error for a damaged file
    // (nothing imported) and ArchiveError when the database fails (the archive as it was).
    // `storedName` is the name the archive lists it under (the file's own name when empty).
    FileImport importFile(const std::filesystem::path& file, std::optional<int> utcOffsetMinutes = {},
                          const std::string& storedName = {});

    std::vector<ProbeSummary> probes();
    std::vector<Campaign> campaigns(const std::string& probe = {});
    std::vector<Conflict> conflicts(const std::string& probe = {});

    // Writes the probe's records from `from` to `to` (inclusive, seconds of the probe's clock) as an
    // ordinary measurement file, with the header of the newest download among them. Throws ArchiveError
    // when there is no record in the range.
    RangeExport exportMeasurementFile(const std::string& probe, std::int64_t from, std::int64_t to,
                                      const std::filesystem::path& destination);

    // Re-hashes every kept raw file. `progress` gets (done, total).
    Verification verify(const std::function<void(std::int64_t, std::int64_t)>& progress = {});

    Database& database() { return *database_; }

private:
    std::unique_ptr<Database> database_;
};

} // namespace velmor::archive
