#pragma once

#include "server/storage/database.h"

namespace tolvan::server {

/// What the user form asks for.
struct Profile {
    std::string firstName;
    std::string lastName;
    std::string sex;
    std::string birth;
    std::string mobileNumber;
    /// 0 until one is chosen.
    int standardId = 0;
};

struct User {
    int id = 0;
    /// Empty for an account made by phone.
    std::string email;
    Profile profile;
    std::string createdAt;
    std::string updatedAt;

    /// What other children see: never an address or a number.
    std::string username() const;
};

/// Users and their sessions.
class Accounts {
public:
    /// A session that opens nothing until its code comes back.
    struct PendingSession {
        std::string token;
        std::string code;
    };
    enum class CodeCheck { Accepted, Wrong, Spent, TooManyWrong, UnknownToken };
    /// A stored password hash, and whether a typed password matched it.
    struct PasswordCheck {
        std::string hash;
        bool matches = false;
    };
    struct Login {
        int id = 0;
        std::string passwordHash;
        /// Too many wrong passwords were typed of late.
        bool lockedOut = false;
    };

    explicit Accounts(Database& database) : database_(database) {}

    User user(int id);
    void saveProfile(int userId, const Profile& profile);

    /// The new user's id, or nothing when the address is taken.
    std::optional<int> createByEmail(const std::string& email, const std::string& passwordHash);
    std::optional<Login> findByEmail(const std::string& email);
    /// A wrong one counts towards a lock-out; a right one starts the count again.
    void recordPassword(int userId, bool right);
    /// The id of the account with this number, which is made if there is none.
    int findOrCreateByPhone(const std::string& phone, int standardId);

    std::string openSession(int userId);
    /// Nothing when the number was sent too many codes of late. The codes sent before still work, so
    /// that a stranger who types the number cancels nothing.
    std::optional<PendingSession> openPendingSession(int userId);
    /// A code works once, and not at all after a few wrong guesses. Too many wrong guesses for one
    /// number, whatever their codes, stop every code of that number for a while.
    CodeCheck checkCode(const std::string& token, const std::string& code);
    std::optional<int> signedInUser(const std::string& token);
    void closeSession(const std::string& token);

    /// A token for `resetPassword`, or nothing for an unknown address.
    std::optional<std::string> beginReset(const std::string& email);
    /// Spends the token and signs the user out everywhere. False for a token that is not valid.
    bool resetPassword(const std::string& token, const std::string& passwordHash);

private:
    /// How many of the user's attempts of a kind were made in the last few minutes.
    int recentAttempts(int userId, const char* kind, int minutes);
    void recordAttempt(int userId, const char* kind);

    Database& database_;
};

} // namespace tolvan::server
