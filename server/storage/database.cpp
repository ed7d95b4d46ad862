/*
 * Wraps an SQLite connection so that callers deal in strings, integers and exceptions. `script`
 * hands its text straight to SQLite, while `run` prepares a statement, binds the values, steps to
 * the end and collects the rows; `first` is built on `run`. A Transaction works on the same
 * connection, so whatever runs between its start and its `commit` belongs to it.
 */
#include "server/storage/database.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

#include <sqlite3.h>

namespace tolvan::server {
namespace {

constexpr int busyMilliseconds = 5000;

void check(sqlite3* connection, int status, int expected = SQLITE_OK) {
    if (status != expected)
        fail(format("database: {}", sqlite3_errmsg(connection)));
}

// Text is bound without a copy (SQLITE_STATIC), so the value must outlive the statement. In `run`
// it does: the statement is finalized before the caller's list goes away.
int bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, place, std::get<long long>(value));
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text comes before its length, because fetching it may convert the value, and the
        // byte count must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

int Database::Row::integer(std::size_t column) const {
    return parseInt(text(column)).value_or(0);
}

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a handle even when opening fails, so it is owned before the check can
    // throw.
    connection_.reset(opened);
    check(opened, status);
    sqlite3_busy_timeout(opened, busyMilliseconds);
}

void Database::script(const char* sql) {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> values) {
    sqlite3* connection = connection_.get();
    sqlite3_stmt* prepared = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int place = 0;
    for (const Value& value : values)
        check(connection, bind(prepared, ++place, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(readRow(prepared));
    check(connection, status, SQLITE_DONE);
    return rows;
}

std::optional<Database::Row> Database::first(const char* sql, std::initializer_list<Value> values) {
    std::vector<Row> rows = run(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.script("BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off while a transaction is open, so after a commit there is nothing to undo.
    // The status is ignored, since a destructor must not throw.
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.script("COMMIT");
}

} // namespace tolvan::server
