/*
 * Drives the accounts of a running local server by its requests: signing up by email or phone,
 * proving a number with a code, logging in, resetting a password and logging out. The tests take
 * the auth_token from one answer and hand it to the next request, so the order of calls within a
 * test matters. Where a rule makes people wait, the test moves the stored times of the attempts
 * back in the database and does not sleep.
 */
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "server/storage/database.h"
#include "server_fixture.h"

#include <thread>

namespace tolvan {
namespace {

using testing::HasSubstr;

class ServerAccounts : public ServerTest {
protected:
    Json signUpByEmail() {
        return post("sign_up/email", R"({"user":{"email":"asha@example.com","password":"mango tree",)"
                                     R"("confirma_password":"mango tree"}})");
    }

    // The address starts with a capital here and with a small letter in signUpByEmail, so each
    // login that succeeds also shows that case does not matter.
    Json logIn(const std::string& password) {
        return post("login/email", format(R"({{"email":"Asha@example.com","password":"{}"}})", password));
    }

    Json signUpByPhone(const std::string& number) {
        return post("sign_up/phone", format(R"({{"user":{{"mobile_number":"{}"}}}})", number));
    }

    // The first name holds a quote, a bracket and an SQL comment mark. Put into a statement as
    // plain text it would end the statement early; it has to come back unchanged as the username.
    Json fillForm(const std::string& token, const std::string& standard) {
        const std::string form =
            format(R"({{"user":{{"first_name":"Asha'); --","last_name":"Rao","sex":"Female",)"
                   R"("birth":"2015-03-09","standard_id":"{}","mobile_number":"9876543210"}}}})",
                   standard);
        return server.request("PUT", "fill_form", token, form).json();
    }

    // The answer must hold a boolean "verified" even when the code is refused, since value()
    // throws without one.
    bool verify(const std::string& token, const std::string& code) {
        return get("verify/otp?otp=" + code, token)["verified"].boolean().value();
    }

    bool signedIn(const std::string& token) { return get("me", token).has("user"); }
};

TEST_F(ServerAccounts, AnEmailUserChoosesAStandardBeforeSeeingTheMap) {
    const std::string token = signUpByEmail()["auth_token"].string();
    EXPECT_TRUE(signUpByEmail().has("error"));
    EXPECT_EQ(get("map", token)["error_type"].string(), "standard_not_set");
    // No standard has the id 99, so the form is refused and the account stays without one.
    EXPECT_TRUE(fillForm(token, "99").has("error"));

    const Json standard = get("standards")["standards"][1];
    EXPECT_FALSE(fillForm(token, standard["id"].string()).has("error"));
    // A token is taken with "Bearer " in front as well as bare.
    const Json map = get("map", "Bearer " + token)["level_map"];
    EXPECT_EQ(map["username"].string(), "Asha'); --");
    EXPECT_EQ(map["standard"]["name"].string(), standard["name"].string());
    // The number on a form was never verified, so it is no way into the account.
    EXPECT_NE(signUpByPhone("9876543210")["user"]["id"].integer(), map["id"].integer());

    EXPECT_EQ(post("logout", "{}", token)["success"].boolean(), true);
    EXPECT_THAT(get("map", token)["error"].string(), HasSubstr("Authenticated"));
}

TEST_F(ServerAccounts, AResetWorksOnceAndNoSecretIsStoredInTheClear) {
    const std::string before = signUpByEmail()["auth_token"].string();
    // The password routes give their errors as an array, whereas signing up by phone gives a
    // string.
    EXPECT_TRUE(post("password/forgot", R"({"email":"nobody@example.com"})")["error"].isArray());
    const std::string reset = post("password/forgot", R"({"email":"asha@example.com"})")["token"].string();
    const std::string body = format(R"({{"token":"{}","password":"banyan tree"}})", reset);
    EXPECT_EQ(post("password/reset", body)["status"].string(), "ok");
    EXPECT_TRUE(post("password/reset", body)["error"].isArray());

    // A reset also ends the sessions opened under the old password.
    EXPECT_FALSE(signedIn(before));
    EXPECT_TRUE(logIn("mango tree").has("error"));
    const std::string after = logIn("banyan tree")["auth_token"].string();
    EXPECT_TRUE(signedIn(after));

    // Stopped first, so that the file is not being written while it is read.
    server.stop();
    const std::string stored = resources::readFile(server.dataFolder() + "/tolvan.sqlite").value();
    // Finding the address shows that this is the right file and that its text can be searched;
    // without that, the searches for secrets would pass on an empty file too.
    ASSERT_NE(stored.find("asha@example.com"), stored.npos);
    for (const std::string& secret : {after, reset, std::string("banyan tree")})
        EXPECT_EQ(stored.find(secret), stored.npos);
}

TEST_F(ServerAccounts, APhoneTokenOpensNothingUntilItsCodeComesBack) {
    EXPECT_TRUE(signUpByPhone("12 ab")["error"].isString());
    const Json first = signUpByPhone("9876543210");
    const std::string token = first["auth_token"].string();
    EXPECT_FALSE(signedIn(token));
    // A wrong code must not use up the right one, which still works on the next line and then
    // never again.
    EXPECT_FALSE(verify(token, "nonsense"));
    EXPECT_TRUE(verify(token, server.lastCode()));
    EXPECT_FALSE(verify(token, server.lastCode()));
    EXPECT_TRUE(get("map", token).has("level_map"));

    // Spaces in a number are ignored, so this reaches the account made above and not a new one.
    const Json again = signUpByPhone(" 98765 43210");
    const std::string guesser = again["auth_token"].string();
    EXPECT_EQ(again["user"]["id"].integer(), first["user"]["id"].integer());
    // Five wrong guesses use up the code: the sixth try has the right one and is still refused.
    for (int guess = 0; guess < 5; ++guess)
        verify(guesser, std::to_string(guess));
    EXPECT_FALSE(verify(guesser, server.lastCode()));
    EXPECT_FALSE(signedIn(guesser));
}

TEST_F(ServerAccounts, BadRequestsGetAnErrorAndChangeNothing) {
    const std::string token = server.signUp();
    // The statuses tell the failures apart: 401 for a token that is absent or unknown, 404 for
    // something that does not exist, 400 for a body that is not JSON, 422 for JSON without the
    // needed members and 413 for a body that is too long. The long one has (1 << 20) + 1 =
    // 1,048,577 bytes, one more than a mebibyte. The 5000 open brackets must be refused without
    // exhausting the stack.
    const struct {
        std::string method, path, token, body;
        int status;
    } cases[] = {
        {"GET", "map", "", "", 401},
        {"GET", "chapter_list", "Bearer nonsense", "", 401},
        {"GET", "game/101/level_details", "", "", 401},
        {"POST", "game/level_result", "", winOf(101, 1, 1), 401},
        {"GET", "verify/otp?otp=1", "nonsense", "", 401},
        {"GET", "map?topic_id=999", token, "", 404},
        {"GET", "game/99999999999/level_details", token, "", 404},
        {"GET", "game/level_result", token, "", 404},
        {"GET", std::string(8000, 'a'), token, "", 404},
        {"POST", "game/level_result", token, winOf(7, 1, 1), 404},
        {"POST", "game/level_result", token, R"({"game_id":101})", 422},
        {"POST", "game/level_result", token, std::string(5000, '['), 400},
        {"POST", "game/level_result", token, std::string((1 << 20) + 1, ' '), 413},
        {"POST", "login/email", "", "", 400},
        {"POST", "sign_up/email", "", R"({"user":[1]})", 422},
    };
    for (const auto& bad : cases) {
        const auto answer = server.request(bad.method, bad.path, bad.token, bad.body);
        // Cut to 40 characters to keep the path of 8000 letters out of a failure message.
        EXPECT_EQ(answer.status, bad.status) << bad.path.substr(0, 40);
        EXPECT_TRUE(answer.json().has("error")) << bad.path.substr(0, 40);
    }
    // None of the refused results may have been stored.
    EXPECT_TRUE(server.uploads().empty());
    EXPECT_NO_THROW(server.stop());
}

TEST_F(ServerAccounts, AStrangerCanNeitherGuessTheCodeOfANumberNorCancelItsOwners) {
    const std::string owner = signUpByPhone("9876543210")["auth_token"].string();
    const std::string ownersCode = server.lastCode();

    // The stranger asks for codes for the number for as long as they come, and guesses each.
    int codes = 1;
    int wrong = 0;
    std::string lastError;
    // The limit of 50 only ends the loop should the refusal never come. The owner's code is the
    // first, so nine more sign-ups are answered with one before the tenth is refused.
    for (int signUp = 0; signUp < 50; ++signUp) {
        const Json answer = signUpByPhone("98765 43210");
        if (answer.has("error")) {
            lastError = answer["error"].string();
            break;
        }
        ++codes;
        const std::string token = answer["auth_token"].string();
        const int real = parseInt(server.lastCode()).value();
        for (int guess = 1; guess <= 5; ++guess) {
            // Adding 1 to 5 and wrapping at a million can never give the real code, so every guess
            // is surely wrong: after 999999 comes 000000. The format keeps the leading zeros.
            const Json check = get(format("verify/otp?otp={:06}", (real + guess) % 1'000'000), token);
            EXPECT_FALSE(check["verified"].boolean().value());
            // Counts only the guesses that were really compared with a code; later ones are turned
            // away with another error.
            wrong += check["error"].string() == "That code is not right. Please try again.";
        }
    }
    EXPECT_EQ(codes, 10);
    EXPECT_THAT(lastError, HasSubstr("try again in an hour"));
    // The nine codes draw 45 guesses, but the limit belongs to the number and not to each code, so
    // only ten are judged.
    EXPECT_EQ(wrong, 10);
    EXPECT_FALSE(verify(owner, ownersCode)) << "every code of the number waits out the hour";

    // The times are in days, so 1.0 / 24 is an hour. The decimal point matters: in SQLite 1 / 24
    // is an integer division and gives 0.
    server::Database(server.dataFolder() + "/tolvan.sqlite").run("UPDATE attempts SET at = at - 1.0 / 24");
    // The owner's first code still works, so the later sign-ups for the number did not replace it.
    EXPECT_TRUE(verify(owner, ownersCode));
    EXPECT_TRUE(signedIn(owner));
    EXPECT_TRUE(signUpByPhone("9876543210").has("auth_token"));
}

TEST_F(ServerAccounts, WrongPasswordsLockAnAccountForAWhile) {
    const std::string token = signUpByEmail()["auth_token"].string();
    // A right one starts the count again.
    for (int wrong = 0; wrong < 4; ++wrong)
        EXPECT_EQ(server.request("POST", "login/email", "", R"({"email":"asha@example.com","password":"x"})")
                      .status,
                  401);
    EXPECT_TRUE(logIn("mango tree").has("auth_token"));
    // Five wrong passwords get the usual answer, and the sixth try is locked out although it is
    // right. Had the four before still counted, the second guess here would already have been the
    // sixth.
    for (int wrong = 0; wrong < 5; ++wrong)
        EXPECT_THAT(logIn(format("guess {}", wrong))["error"].string(), HasSubstr("password is wrong"));
    EXPECT_THAT(logIn("mango tree")["error"].string(), HasSubstr("try again in a quarter of an hour"));
    // The lock stops new logins but leaves open sessions alone.
    EXPECT_TRUE(signedIn(token));

    server::Database(server.dataFolder() + "/tolvan.sqlite").run("UPDATE attempts SET at = at - 15.0 / 1440");
    EXPECT_TRUE(logIn("mango tree").has("auth_token"));
}

TEST_F(ServerAccounts, PasswordsAreCheckedBesideOtherRequests) {
    constexpr int clients = 12;
    // Gives the members without braces around them, because signing up puts them inside "user"
    // while logging in sends them as the whole body.
    const auto account = [](int client) {
        return format(R"("email":"child{}@example.com","password":"mango tree")", client);
    };
    for (int client = 0; client < clients; ++client)
        post("sign_up/email",
             format(R"({{"user":{{{},"confirma_password":"mango tree"}}}})", account(client)));

    // Atomic because the login threads add to it while the loop below reads it. It is declared
    // before the threads, so it outlives them.
    std::atomic<int> signedInClients = 0;
    std::vector<std::jthread> logins;
    for (int client = 0; client < clients; ++client)
        logins.emplace_back([&, client] {
            signedInClients += post("login/email", format("{{{}}}", account(client))).has("auth_token");
        });
    // Ordinary requests, one after another, for as long as the logins take.
    int answered = 0;
    // Ends when every login is through, or after 10,000 requests, so that a failed login cannot
    // keep the test running for ever.
    for (int request = 0; request < 10'000 && signedInClients < clients; ++request)
        answered += server.request("GET", "standards").status == 200;
    // The loop may have ended at its limit with logins still open, so the final count can be read
    // only after joining.
    for (std::jthread& login : logins)
        login.join();
    EXPECT_EQ(signedInClients, clients);
    EXPECT_GE(answered, 5 * clients) << "the logins held up every other request";
}

} // namespace
} // namespace tolvan
