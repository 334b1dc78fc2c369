// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive on one SQLite file (the default: one file in the user's data folder).

#include "archive/database.hpp"

#include <filesystem>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velmor::archive {

class SqliteDatabase : public Database {
public:
    // Opens or creates the file (and its folder). Throws ArchiveError.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase() override;

    Dialect dialect() const override { return Dialect::Sqlite; }
    std::int64_t execute(const std::string& sql, const std::vector<Value>& parameters) override;
    std::vector<Row> query(const std::string& sql, const std::vector<Value>& parameters) override;
    std::optional<std::string> readBlob(const std::string& sql, const std::vector<Value>& parameters) override;
    std::int64_t stage(const std::vector<StagedRecord>& records) override;
    void beginWrite() override;
    void rollback() noexcept override;

private:
    sqlite3_stmt* prepared(const std::string& sql, const std::vector<Value>& parameters);
    [[noreturn]] void fail(const std::string& doing) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Statements are prepared once per connection: an import runs the same few thousands of times.
    std::map<std::string, sqlite3_stmt*> statements_;
};

} // namespace velmor::archive
