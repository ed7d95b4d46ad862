#include "server/storage/schema.h"

namespace tolvan::server {
namespace {

// `phone` is the number an account signs in with; `mobile_number` is only what its form said.
// Tokens and codes are kept as digests. A session is not yet verified while it has a code.
constexpr const char* schema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY,
        email TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT,
        reset_token TEXT,
        phone TEXT UNIQUE,
        first_name TEXT,
        last_name TEXT,
        sex TEXT,
        birth TEXT,
        mobile_number TEXT,
        standard_id INTEGER,
        created_at TEXT NOT NULL DEFAULT (datetime()),
        updated_at TEXT NOT NULL DEFAULT (datetime()));
    CREATE TABLE IF NOT EXISTS sessions (
        token TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        code TEXT,
        tries INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS results (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        level_id INTEGER NOT NULL,
        passed INTEGER NOT NULL,
        score INTEGER NOT NULL,
        stars INTEGER NOT NULL,
        seconds INTEGER NOT NULL,
        finished_at TEXT NOT NULL DEFAULT (datetime()),
        body TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS results_of_user ON results (user_id);
    CREATE INDEX IF NOT EXISTS results_of_level ON results (level_id);
    COMMIT;
)sql";

} // namespace

Database openDatabase(const std::string& dataFolder) {
    Database database(dataFolder + "/tolvan.sqlite");
    database.script(schema);
    return database;
}

} // namespace tolvan::server
