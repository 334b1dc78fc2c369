// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/sqlite_database.hpp"

#include <sqlite3.h>

namespace velmor::archive {

namespace {
// SQLite numbers parameters ?1, ?2 ...; the archive's SQL writes them $1, $2 ... as PostgreSQL does.
std::string sqliteParameters(const std::string& sql) {
    // Each "$" directly before a digit becomes "?", keeping the number, so "$1, $2" becomes "?1,
    // ?2" and parameter n still binds to the nth value.
    std::string out = sql;
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '$' && out[i + 1] >= '0' && out[i + 1] <= '9')
            out[i] = '?';
    return out;
}
} // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : file_(file) {
    std::error_code ignored;
    // Folder errors are ignored here; a folder that cannot be made shows up as the open's failure.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // On failure SQLite may still return a handle that carries the message, and that handle is
        // then closed. A null handle means none could be allocated.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw ArchiveError("The archive " + file.string() + " cannot be opened: " + reason + ".");
    }
    // Another program (or workstation) writing waits its turn instead of failing at once; the journal in WAL
    // mode lets readers go on meanwhile; a commit is on disk when it returns.
    sqlite3_busy_timeout(db_, 30000);
    execute("PRAGMA journal_mode=WAL", {});
    execute("PRAGMA synchronous=NORMAL", {});
    execute("PRAGMA foreign_keys=ON", {});
    // INTEGER PRIMARY KEY makes record_time the row key, so a repeated time is refused and stage's
    // INSERT OR IGNORE keeps the first.
    execute("CREATE TEMP TABLE IF NOT EXISTS incoming (record_time INTEGER PRIMARY KEY, blocks BLOB NOT NULL, "
            "radon DOUBLE PRECISION)",
            {});
}

SqliteDatabase::~SqliteDatabase() {
    // Cached statements are finalized first, because sqlite3_close refuses a connection whose
    // statements are still open.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteDatabase::fail(const std::string& doing) const {
    throw ArchiveError("The archive " + file_.string() + " refused " + doing + ": " + sqlite3_errmsg(db_) + ".");
}

// Prepares each distinct SQL text once and caches it under its $-numbered form. Each call resets
// the statement, clears its old bindings and binds the values at 1-based positions. Texts and
// blobs are bound SQLITE_STATIC, so SQLite reads them from the caller's values, which must live
// until the statement is reset.
sqlite3_stmt* SqliteDatabase::prepared(const std::string& sql, const std::vector<Value>& parameters) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sqliteParameters(sql).c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail("a statement");
        found = statements_.emplace(sql, statement).first;
    }
    sqlite3_stmt* statement = found->second;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        const Value& value = parameters[i];
        int status = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value))
            status = sqlite3_bind_null(statement, n);
        else if (auto number = std::get_if<std::int64_t>(&value))
            status = sqlite3_bind_int64(statement, n, *number);
        else if (auto real = std::get_if<double>(&value))
            status = sqlite3_bind_double(statement, n, *real);
        else if (auto text = std::get_if<std::string>(&value))
            status = sqlite3_bind_text(statement, n, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else {
            const std::string& bytes = std::get<Blob>(value).bytes;
            status = sqlite3_bind_blob(statement, n, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        }
        if (status != SQLITE_OK)
            fail("a value");
    }
    return statement;
}

std::int64_t SqliteDatabase::execute(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = prepared(sql, parameters);
    int status;
    // Rows are stepped through and dropped until SQLITE_DONE or an error; the reset comes before
    // the check so the statement is released either way.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    if (status != SQLITE_DONE)
        fail("a change");
    return sqlite3_changes(db_);
}

std::vector<Row> SqliteDatabase::query(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = prepared(sql, parameters);
    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            // sqlite3_column_text converts any stored value to text, and the byte count is read
            // after it so the length is that of the text form.
            const auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    if (status != SQLITE_DONE)
        fail("a query");
    return rows;
}

std::optional<std::string> SqliteDatabase::readBlob(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = prepared(sql, parameters);
    std::optional<std::string> bytes;
    // Only one step is taken: the result is the first cell of the first row, or nullopt when there
    // is no row or the cell is NULL.
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        const auto data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        bytes = std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_reset(statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        fail("a query");
    return bytes;
}

std::int64_t SqliteDatabase::stage(const std::vector<StagedRecord>& records) {
    execute("DELETE FROM incoming", {});
    // A download lists each record time once; a second record at the same time keeps the first.
    const std::string insert = "INSERT OR IGNORE INTO incoming (record_time, blocks, radon) VALUES ($1, $2, $3)";
    std::int64_t staged = 0;
    for (const StagedRecord& record : records) {
        std::vector<Value> values{record.recordTime, Blob{record.blocks}, nullptr};
        if (record.radon)
            values[2] = *record.radon;
        staged += execute(insert, values);
    }
    return staged;
}

void SqliteDatabase::beginWrite() {
    // IMMEDIATE takes the write lock at the start, so a busy archive is waited on here, within the
    // 30 s timeout, rather than partway through the writes.
    execute("BEGIN IMMEDIATE", {});
}

void SqliteDatabase::rollback() noexcept {
    // Autocommit is off only inside a transaction, so ROLLBACK runs only then, and its result is
    // ignored.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace velmor::archive
