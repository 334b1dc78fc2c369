// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive on a PostgreSQL server, shared by a laboratory's workstations (libpq).

#include "archive/database.hpp"

#include <string>

struct pg_conn;

namespace velmor::archive {

class PostgresDatabase : public Database {
public:
    // Connects with a "postgresql://" URL. Throws ArchiveError with the server's reason (a wrong password,
    // no server) and the URL without its password.
    explicit PostgresDatabase(const std::string& url);
    ~PostgresDatabase() override;

    Dialect dialect() const override { return Dialect::Postgres; }
    std::int64_t execute(const std::string& sql, const std::vector<Value>& parameters) override;
    std::vector<Row> query(const std::string& sql, const std::vector<Value>& parameters) override;
    std::optional<std::string> readBlob(const std::string& sql, const std::vector<Value>& parameters) override;
    std::int64_t stage(const std::vector<StagedRecord>& records) override;
    void beginWrite() override;
    void rollback() noexcept override;

private:
    [[noreturn]] void fail(const std::string& doing) const;

    std::string shownUrl_;
    pg_conn* connection_ = nullptr;
};

// The URL as messages show it: the password replaced by "***".
std::string withoutPassword(const std::string& url);

} // namespace velmor::archive
