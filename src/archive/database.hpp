// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the archive needs of a database: statements with numbered parameters ($1, $2 ...), results as
// texts, bulk staging of one file's records, and transactions. SQLite and PostgreSQL implement it; the
// archive's SQL is written once for both.

#include "base/errors.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmor::archive {

// A failure of the archive's database: the server's or the library's own words, already said for a user.
class ArchiveError : public Error {
public:
    explicit ArchiveError(const std::string& what) : Error(what) {}
};

// Bytes kept as they are (a raw file, a record's 16-byte blocks).
struct Blob {
    std::string bytes;
};

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string, Blob>;
using Row = std::vector<std::optional<std::string>>;

// The record columns staged for one import, in the order of the staging table.
struct StagedRecord {
    std::int64_t recordTime = 0;
    std::string blocks; // (sensors + 1) x 16 bytes
    std::optional<double> radon;
};

class Database {
public:
    enum class Dialect { Sqlite, Postgres };

    virtual ~Database() = default;
    virtual Dialect dialect() const = 0;
    // Runs a statement; returns the rows it changed.
    virtual std::int64_t execute(const std::string& sql, const std::vector<Value>& parameters = {}) = 0;
    // Runs a query; every value as text (nothing for NULL). A blob column comes as its bytes from SQLite and
    // in hexadecimal from PostgreSQL; readBlob gives bytes from both.
    virtual std::vector<Row> query(const std::string& sql, const std::vector<Value>& parameters = {}) = 0;
    // The first column of the first row of a query, as bytes.
    virtual std::optional<std::string> readBlob(const std::string& sql, const std::vector<Value>& parameters) = 0;
    // Fills the session's staging table "incoming" (emptied first); returns the rows staged (a second
    // record at the same time as one before it is left out).
    virtual std::int64_t stage(const std::vector<StagedRecord>& records) = 0;
    // Starts a transaction that takes the archive's write lock at once, so two writers queue up.
    virtual void beginWrite() = 0;
    void commit() { execute("COMMIT"); }
    // Never throws: called on the way out of a failure.
    virtual void rollback() noexcept = 0;
};

// A transaction that rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(Database& database) : database_(database) { database_.beginWrite(); }
    ~WriteTransaction() {
        if (!done_)
            database_.rollback();
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit() {
        database_.commit();
        done_ = true;
    }

private:
    Database& database_;
    bool done_ = false;
};

} // namespace velmor::archive
