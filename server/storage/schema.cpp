#include "server/storage/schema.h"

#include "engine/base/format.h"

namespace tolvan::server {
namespace {

// `phone` is the number an account signs in with; `mobile_number` is only what its form said.
// Tokens and codes are kept as digests. A session is not yet verified while it has a code. `best_scores`
// holds each child's best win of a level, so that the standings need not go through every result.
// `attempts` are what an account's guards count: codes sent, wrong codes and wrong passwords.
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
    CREATE TABLE IF NOT EXISTS best_scores (
        level_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL REFERENCES users,
        score INTEGER NOT NULL,
        result_id INTEGER NOT NULL REFERENCES results,
        PRIMARY KEY (level_id, user_id));
    CREATE INDEX IF NOT EXISTS best_scores_in_order ON best_scores (level_id, score DESC, result_id);
    CREATE TABLE IF NOT EXISTS attempts (
        user_id INTEGER NOT NULL REFERENCES users,
        kind TEXT NOT NULL,
        at REAL NOT NULL DEFAULT (julianday()));
    CREATE INDEX IF NOT EXISTS attempts_of_user ON attempts (user_id, kind, at);
    COMMIT;
)sql";

} // namespace

Database openDatabase(const std::string& dataFolder) {
    Database database(dataFolder + "/tolvan.sqlite");
    database.script(schema);
    // A data folder of an earlier version has its results but not yet each child's best of them.
    if (dataVersion(database) < 1) {
        Database::Transaction transaction(database);
        rebuildBestScores(database);
        setDataVersion(database, 1);
        transaction.commit();
    }
    return database;
}

void rebuildBestScores(Database& database) {
    database.run("DELETE FROM best_scores");
    database.run("INSERT INTO best_scores (level_id, user_id, score, result_id) "
                 "SELECT level_id, user_id, score, id FROM (SELECT id, level_id, user_id, score, "
                 "row_number() OVER (PARTITION BY level_id, user_id ORDER BY score DESC, id) AS place "
                 "FROM results WHERE passed) WHERE place = 1");
}

int dataVersion(Database& database) {
    return database.first("PRAGMA user_version").value().integer(0);
}

void setDataVersion(Database& database, int version) {
    // A pragma takes no bound values.
    database.script(format("PRAGMA user_version = {}", version).c_str());
}

} // namespace tolvan::server
