// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/postgres_database.hpp"

#include <libpq-fe.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace velmor::archive {

namespace {
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The shortest text that reads back as the same double.
std::string shortestText(double value) {
    // std::to_chars without a precision gives the shortest digits that read back as the same
    // double, so radon values keep every bit through text parameters and COPY.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

// The server's message without its trailing line end.
std::string reasonOf(const char* message) {
    // A null message counts as empty. Trailing newlines and spaces are stripped, so "could not
    // connect\n" reads "could not connect", and if nothing is left the result is "no reason
    // given".
    std::string reason = message ? message : "";
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "no reason given" : reason;
}

// PostgreSQL's text form of a value; bytes go as binary parameters.
struct Parameters {
    // Fills three parallel arrays for PQexecParams. Numbers become text kept in texts and strings
    // are passed as they are. Blobs go as raw bytes with their length and format 1, since they may
    // hold zero bytes. Any other value keeps a null pointer, which libpq sends as NULL.
    explicit Parameters(const std::vector<Value>& values) {
        // Sized once so the vector never reallocates, which keeps the c_str pointers taken from
        // earlier entries valid.
        texts.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Value& value = values[i];
            int length = 0;
            int format = 0;
            const char* data = nullptr;
            if (auto number = std::get_if<std::int64_t>(&value)) {
                texts[i] = std::to_string(*number);
                data = texts[i].c_str();
            } else if (auto real = std::get_if<double>(&value)) {
                texts[i] = shortestText(*real);
                data = texts[i].c_str();
            } else if (auto text = std::get_if<std::string>(&value)) {
                // Points into the caller's values, which must live until the statement has run.
                data = text->c_str();
            } else if (auto blob = std::get_if<Blob>(&value)) {
                data = blob->bytes.data();
                length = static_cast<int>(blob->bytes.size());
                format = 1;
            }
            pointers.push_back(data);
            lengths.push_back(length);
            formats.push_back(format);
        }
    }
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;
};

// Inside a COPY text row the doubled backslash becomes one, leaving bytea hex input: "\x" and then
// two digits per byte, high half first, so byte 0xAB gives "ab".
void appendHex(std::string& out, const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\\\x";
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
}
} // namespace

std::string withoutPassword(const std::string& url) {
    const auto scheme = url.find("://");
    const auto at = url.rfind('@');
    if (scheme == std::string::npos || at == std::string::npos || at < scheme)
        return url;
    const auto colon = url.find(':', scheme + 3);
    if (colon == std::string::npos || colon > at)
        return url;
    return url.substr(0, colon + 1) + "***" + url.substr(at);
}

PostgresDatabase::PostgresDatabase(const std::string& url) : shownUrl_(withoutPassword(url)) {
    connection_ = PQconnectdb(url.c_str());
    if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
        const std::string reason = connection_ ? reasonOf(PQerrorMessage(connection_)) : "out of memory";
        // A constructor that throws gets no destructor call, so the failed connection is finished
        // here.
        PQfinish(connection_);
        connection_ = nullptr;
        throw ArchiveError("The archive " + shownUrl_ + " cannot be reached: " + reason);
    }
    // Keeps notices, such as the one IF NOT EXISTS raises for an existing table, away from the
    // client; the temporary table belongs to this connection alone.
    execute("SET client_min_messages = warning", {});
    execute("CREATE TEMP TABLE IF NOT EXISTS incoming (record_time BIGINT PRIMARY KEY, blocks BYTEA NOT NULL, "
            "radon DOUBLE PRECISION)",
            {});
}

PostgresDatabase::~PostgresDatabase() {
    PQfinish(connection_);
}

void PostgresDatabase::fail(const std::string& doing) const {
    std::string reason = reasonOf(PQerrorMessage(connection_));
    // A lost connection also makes the command fail, and the status tells the two cases apart in
    // the message.
    if (PQstatus(connection_) != CONNECTION_OK)
        reason = "the connection to the server was lost (" + reason + ")";
    throw ArchiveError("The archive " + shownUrl_ + " refused " + doing + ": " + reason);
}

std::int64_t PostgresDatabase::execute(const std::string& sql, const std::vector<Value>& values) {
    Parameters p(values);
    // Result frees the PGresult on every path, also when fail throws, and a null type array lets
    // the server infer the parameter types.
    Result result(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               p.pointers.data(), p.lengths.data(), p.formats.data(), 0),
                  PQclear);
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail("a change");
    // PQcmdTuples gives the affected rows as text, "5" for five inserted rows, or an empty string
    // for commands such as SET, which yields 0.
    const char* changed = PQcmdTuples(result.get());
    return changed && *changed ? std::stoll(changed) : 0;
}

std::vector<Row> PostgresDatabase::query(const std::string& sql, const std::vector<Value>& values) {
    Parameters p(values);
    Result result(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               p.pointers.data(), p.lengths.data(), p.formats.data(), 0),
                  PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        fail("a query");
    std::vector<Row> rows;
    const int count = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    rows.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        Row row;
        for (int c = 0; c < columns; ++c) {
            // A NULL becomes a default-constructed entry so every row keeps one entry per column;
            // other cells are text of the length PQgetlength reports.
            if (PQgetisnull(result.get(), r, c))
                row.emplace_back();
            else
                row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                             static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::string> PostgresDatabase::readBlob(const std::string& sql, const std::vector<Value>& values) {
    Parameters p(values);
    // The final 1 asks for binary results, so bytea arrives as raw bytes, not hex text.
    Result result(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               p.pointers.data(), p.lengths.data(), p.formats.data(), 1),
                  PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        fail("a query");
    // Only the first cell is read, and both a missing row and a NULL give nullopt.
    if (PQntuples(result.get()) == 0 || PQgetisnull(result.get(), 0, 0))
        return std::nullopt;
    return std::string(PQgetvalue(result.get(), 0, 0), static_cast<std::size_t>(PQgetlength(result.get(), 0, 0)));
}

std::int64_t PostgresDatabase::stage(const std::vector<StagedRecord>& records) {
    // Both tables are emptied first, so each call stages only the records it is given.
    execute("TRUNCATE incoming", {});
    // A download lists each record time once; COPY into a table of its own keeps the first of two records
    // at the same time by going through a second step.
    execute("CREATE TEMP TABLE IF NOT EXISTS incoming_copy (record_time BIGINT, blocks BYTEA, radon DOUBLE "
            "PRECISION)",
            {});
    execute("TRUNCATE incoming_copy", {});
    Result start(PQexec(connection_, "COPY incoming_copy FROM STDIN"), PQclear);
    if (PQresultStatus(start.get()) != PGRES_COPY_IN)
        fail("the records");
    std::string chunk;
    for (const StagedRecord& record : records) {
        chunk += std::to_string(record.recordTime);
        chunk += '\t';
        appendHex(chunk, record.blocks);
        chunk += '\t';
        chunk += record.radon ? shortestText(*record.radon) : std::string("\\N");
        chunk += '\n';
        // Rows are sent once the buffer passes 65536 bytes, which bounds memory for large
        // downloads.
        if (chunk.size() > (1 << 16)) {
            if (PQputCopyData(connection_, chunk.data(), static_cast<int>(chunk.size())) != 1)
                fail("the records");
            chunk.clear();
        }
    }
    if ((!chunk.empty() && PQputCopyData(connection_, chunk.data(), static_cast<int>(chunk.size())) != 1) ||
        PQputCopyEnd(connection_, nullptr) != 1)
        fail("the records");
    Result end(PQgetResult(connection_), PQclear);
    const bool copied = PQresultStatus(end.get()) == PGRES_COMMAND_OK;
    // libpq needs every remaining result fetched before the connection takes another command, so
    // they are drained before fail can throw.
    while (PGresult* rest = PQgetResult(connection_))
        PQclear(rest);
    if (!copied)
        fail("the records");
    // DISTINCT ON keeps the row with the lowest ctid for each record time. Records at times 10, 20
    // and 10 copy three rows but stage, and return, two.
    return execute("INSERT INTO incoming SELECT DISTINCT ON (record_time) record_time, blocks, radon FROM incoming_copy "
            "ORDER BY record_time, ctid",
            {});
}

void PostgresDatabase::beginWrite() {
    execute("BEGIN", {});
}

void PostgresDatabase::rollback() noexcept {
    // Any state other than idle, including a transaction aborted by an error, gets a ROLLBACK;
    // failures are ignored so nothing is thrown.
    if (connection_ && PQtransactionStatus(connection_) != PQTRANS_IDLE) {
        if (PGresult* result = PQexec(connection_, "ROLLBACK"))
            PQclear(result);
    }
}

} // namespace velmor::archive
