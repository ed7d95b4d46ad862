/*
 * Keeps users, their sessions and their attempts in the database. Tokens and codes go to the
 * caller in plain form and are stored as digests, so a lookup first digests what it is handed. A
 * session is pending while its row holds a code and signed in when the code is NULL:
 * openPendingSession makes the first kind, checkCode turns it into the second, and openSession
 * makes the second directly. The attempts table holds dated rows by user and kind, from which
 * recentAttempts counts towards the limits.
 */
#include "server/storage/accounts.h"

#include "engine/base/format.h"
#include "server/storage/secrets.h"

namespace tolvan::server {
namespace {

// After five wrong guesses even the right code is answered with Spent.
constexpr int triesPerCode = 5;
// Within an hour a number gets this many codes, and this many wrong guesses of them all together.
constexpr int codesPerHour = 10;
constexpr int wrongCodesPerHour = 10;
constexpr const char* codeSent = "code sent";
constexpr const char* wrongCode = "wrong code";
// After this many wrong passwords within a quarter of an hour an account waits out the quarter.
constexpr int wrongPasswordsAllowed = 5;
constexpr int lockOutMinutes = 15;
constexpr const char* wrongPassword = "wrong password";

std::optional<int> idOf(const std::optional<Database::Row>& row) {
    return row ? std::optional(row->integer(0)) : std::nullopt;
}

// Six digits alone could be found from their digest by trying them all.
std::string codeDigest(const std::string& token, const std::string& code) {
    return secrets::digest(token + code);
}

} // namespace

std::string User::username() const {
    return profile.firstName.empty() ? format("Explorer {}", id) : profile.firstName;
}

User Accounts::user(int id) {
    // The numbers below are places in this SELECT, from 0 for email to 8 for updated_at, so the
    // two must change together. The id must be that of an existing user.
    const auto row = database_
                         .run("SELECT email, first_name, last_name, sex, birth, mobile_number, "
                              "standard_id, created_at, updated_at FROM users WHERE id = ?",
                              {id})
                         .at(0);
    return {.id = id,
            .email = row.text(0),
            .profile = {row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.integer(6)},
            .createdAt = row.text(7),
            .updatedAt = row.text(8)};
}

void Accounts::saveProfile(int userId, const Profile& profile) {
    database_.run("UPDATE users SET first_name = ?, last_name = ?, sex = ?, birth = ?, mobile_number = ?, "
                  "standard_id = ?, updated_at = datetime() WHERE id = ?",
                  {profile.firstName, profile.lastName, profile.sex, profile.birth, profile.mobileNumber,
                   profile.standardId, userId});
}

std::optional<int> Accounts::createByEmail(const std::string& email, const std::string& passwordHash) {
    // A conflict inserts nothing and returns no row, so a taken address comes back as no id
    // without a query beforehand.
    return idOf(database_.first("INSERT INTO users (email, password_hash) VALUES (?, ?) "
                                "ON CONFLICT DO NOTHING RETURNING id",
                                {email, passwordHash}));
}

std::optional<Accounts::Login> Accounts::findByEmail(const std::string& email) {
    const auto row = database_.first("SELECT id, password_hash FROM users WHERE email = ?", {email});
    if (!row)
        return std::nullopt;
    const int id = row->integer(0);
    // The window slides. After wrong passwords at 10:00, 10:01, 10:02, 10:03 and 10:04 the account
    // is locked out, and with no more of them it is open again at 10:15, when the first no longer
    // counts. The lock-out is only reported here; acting on it is up to the caller.
    return Login{id, row->text(1),
                 recentAttempts(id, wrongPassword, lockOutMinutes) >= wrongPasswordsAllowed};
}

void Accounts::recordPassword(int userId, bool right) {
    if (right)
        database_.run("DELETE FROM attempts WHERE user_id = ? AND kind = ?", {userId, wrongPassword});
    else
        recordAttempt(userId, wrongPassword);
}

int Accounts::findOrCreateByPhone(const std::string& phone, int standardId) {
    // For a known number the insert does nothing, so that account keeps its standard_id and the
    // argument is ignored.
    database_.run("INSERT INTO users (phone, mobile_number, standard_id) VALUES (?1, ?1, ?2) "
                  "ON CONFLICT DO NOTHING",
                  {phone, standardId});
    return idOf(database_.first("SELECT id FROM users WHERE phone = ?", {phone})).value();
}

std::string Accounts::openSession(int userId) {
    std::string token = secrets::newToken();
    database_.run("INSERT INTO sessions (token, user_id) VALUES (?, ?)", {secrets::digest(token), userId});
    return token;
}

int Accounts::recentAttempts(int userId, const char* kind, int minutes) {
    // julianday counts in days, so 15 minutes are 15 / 1440.0, about 0.0104. The ".0" matters: a
    // division of whole numbers would give 0 and an empty window.
    return database_
        .first(
            "SELECT count(*) FROM attempts WHERE user_id = ? AND kind = ? AND at > julianday() - ? / 1440.0",
            {userId, kind, minutes})
        .value()
        .integer(0);
}

void Accounts::recordAttempt(int userId, const char* kind) {
    // The longest window asked for is 60 minutes, so rows older than a day no longer count. A
    // window of more than a day would need them kept longer.
    database_.run("DELETE FROM attempts WHERE user_id = ? AND kind = ? AND at < julianday() - 1",
                  {userId, kind});
    database_.run("INSERT INTO attempts (user_id, kind) VALUES (?, ?)", {userId, kind});
}

std::optional<Accounts::PendingSession> Accounts::openPendingSession(int userId) {
    // With ten codes sent in the last hour, the next request gets nothing and is not recorded
    // itself.
    if (recentAttempts(userId, codeSent, 60) >= codesPerHour)
        return std::nullopt;
    recordAttempt(userId, codeSent);
    PendingSession session{secrets::newToken(), secrets::newCode()};
    database_.run("INSERT INTO sessions (token, user_id, code) VALUES (?, ?, ?)",
                  {secrets::digest(session.token), userId, codeDigest(session.token, session.code)});
    return session;
}

Accounts::CodeCheck Accounts::checkCode(const std::string& token, const std::string& code) {
    const std::string key = secrets::digest(token);
    const auto session = database_.first("SELECT code, tries, user_id FROM sessions WHERE token = ?", {key});
    if (!session)
        return CodeCheck::UnknownToken;
    // An accepted code has been set to NULL, which has to read as empty text here; this is what
    // makes a code work only once.
    if (session->text(0).empty() || session->integer(1) >= triesPerCode)
        return CodeCheck::Spent;
    const int userId = session->integer(2);
    // Tested before the code is compared, so at the limit even the right one is turned down. Two
    // codes with five wrong guesses each reach the ten.
    if (recentAttempts(userId, wrongCode, 60) >= wrongCodesPerHour)
        return CodeCheck::TooManyWrong;
    if (session->text(0) != codeDigest(token, code)) {
        // A wrong guess counts twice: here against this code, and below against the user across
        // all codes.
        database_.run("UPDATE sessions SET tries = tries + 1 WHERE token = ?", {key});
        recordAttempt(userId, wrongCode);
        return CodeCheck::Wrong;
    }
    database_.run("UPDATE sessions SET code = NULL WHERE token = ?", {key});
    return CodeCheck::Accepted;
}

std::optional<int> Accounts::signedInUser(const std::string& token) {
    return idOf(database_.first("SELECT user_id FROM sessions WHERE token = ? AND code IS NULL",
                                {secrets::digest(token)}));
}

void Accounts::closeSession(const std::string& token) {
    database_.run("DELETE FROM sessions WHERE token = ?", {secrets::digest(token)});
}

std::optional<std::string> Accounts::beginReset(const std::string& email) {
    std::string token = secrets::newToken();
    // Overwrites an earlier reset token, so only the newest one works.
    if (!database_.first("UPDATE users SET reset_token = ? WHERE email = ? RETURNING id",
                         {secrets::digest(token), email}))
        return std::nullopt;
    return token;
}

bool Accounts::resetPassword(const std::string& token, const std::string& passwordHash) {
    const auto id =
        idOf(database_.first("SELECT id FROM users WHERE reset_token = ?", {secrets::digest(token)}));
    if (!id)
        return false;
    // Clearing reset_token together with the change means that the token cannot be used a second
    // time.
    database_.run("UPDATE users SET password_hash = ?, reset_token = NULL WHERE id = ?", {passwordHash, *id});
    // Pending sessions go too. Without this, whoever signed in with the old password would stay
    // signed in.
    database_.run("DELETE FROM sessions WHERE user_id = ?", {*id});
    return true;
}

} // namespace tolvan::server
