/*
 * Drives the account pages as a player would, from sign-up and login to the map, and checks both
 * what is shown and what is sent. The fixture's helpers fill and submit pages; the expect helpers
 * then look at the recorded requests, the logs and the files on disk. Tests either let the test
 * server respond or plant a reply with answer before the press that needs it. Settings carry over
 * between calls of openMain within a test, which is how a relaunch is played out.
 */
#include "account/phone_requests.h"
#include "engine/base/resources.h"
#include "engine/storage/credentials.h"
#include "support/main_scene_test.h"

#include <filesystem>

namespace tolvan {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountPages : public MainSceneTest {
protected:
    void signUpByEmail() {
        fill("email", "asha@school.org");
        fill("password", "first-Secret");
        fill("confirm", "first-Secret");
        player.press("sign up");
        player.waitFor("form page/sheet");
    }

    // Does not wait for a page, because callers use it for refused logins as well as good ones.
    void logIn(const std::string& password) {
        fill("email", "asha@school.org");
        fill("password", password);
        player.press("log in");
    }

    void choose(std::string_view dropDown, std::string_view item) {
        player.press(dropDown);
        player.press(item);
    }

    void fillForm() {
        fill("first name", "Asha");
        fill("last name", "Rao");
        fill("number", "9876543210");
        player.press("birth date");
        const Vec2 day = player.waitFor("day").rect.centre();
        const float row = player.waitFor("day/band").rect.height();
        // Dragging from one row below the centre to one row above moves the wheel by two rows. The
        // form request is later expected to carry day 03.
        player.drag(day + Vec2{0, row}, day - Vec2{0, row}, 1.5f);
        player.tap(player.waitFor("month/02").rect.centre());
        player.tap(player.waitFor("year/2015").rect.centre());
        picture("date-picker");
        player.press("date picker/body/ok");
        choose("gender", "item0");
        player.press("save");
        // The first save lacks a standard and must be held back by the page. Only the second,
        // after the choice, may reach the server.
        EXPECT_TRUE(sent("fill_form").empty()) << "sent without a standard";
        choose("standard", "item1");
        picture("form");
        player.press("save");
    }

    /// The first request for a path, against its method, its body and the headers that differ.
    void expectSent(const std::string& path, const char* method, const std::string& authorization,
                    const std::string& body, const char* accept = "*/*") {
        SCOPED_TRACE(path);
        // Only the first request for the path is compared, so later repeats need a check of their
        // own.
        Request request = sent(path).at(0);
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.headers["Authorization"], authorization);
        EXPECT_EQ(request.headers["Content-Type"], "application/json");
        // A null accept skips all three of these headers, as the phone requests need.
        if (accept) {
            EXPECT_EQ(request.headers["Accept"], accept);
            EXPECT_EQ(request.headers["Accept-Encoding"], "gzip, deflate");
            EXPECT_EQ(request.headers["User-Agent"], "runscope/0.1");
        }
    }

    void expectUnlogged(const std::vector<std::string>& secrets) {
        const std::string analytics = folder.read("telemetry.jsonl");
        // Proves that something was recorded, since an empty file would pass the search for
        // secrets below.
        EXPECT_THAT(analytics, HasSubstr("api_event"));
        for (const std::string& secret : secrets)
            EXPECT_THAT(logged + analytics, Not(HasSubstr(secret)));
    }

    // Searches the app's folder and the server's data folder alike. An entry that cannot be read
    // as a file counts as empty.
    void expectInNoFile(const std::string& secret) {
        for (const std::string& root : {folder.path(), server.dataFolder()})
            for (const auto& file : std::filesystem::recursive_directory_iterator(root))
                EXPECT_EQ(resources::readFile(file.path()).value_or("").find(secret), std::string::npos)
                    << file;
    }
};

TEST_F(AccountPages, ANewUserGoesFromSignUpToTheMapAndBackInWithANewPassword) {
    openMain();
    picture("sign-up");
    // Opening the sign-up page must not send anything by itself.
    EXPECT_TRUE(relay.requests().empty());
    signUpByEmail();
    // Kept now, because logging out removes it from the settings and the later checks still need
    // it.
    const std::string token = settings().getString("auth_token");
    fillForm();
    waitForMap(player);
    // An empty value means that no form is left waiting to be sent.
    EXPECT_EQ(settings().getString("FillFormData"), "");
    expectInNoFile("first-Secret");

    player.press("Chapters");
    player.press("topic 1");
    waitForMap(player);
    openLevel(player, 2);
    player.press("close");
    player.press("profile");
    EXPECT_EQ(player.textOf("standard/value"), "Standard 6");
    picture("profile");
    player.press("log out");
    player.waitFor("sign-up page/sheet");
    // One check for three things: the token, the first-run mark and the map must all be gone.
    EXPECT_FALSE(settings().has("auth_token") || settings().has("FirstFlow") || player.sees("explore"));
    EXPECT_EQ(credentials().read("password"), "");

    player.press("log in");
    picture("login");
    player.press("forgot");
    picture("forgot");
    fill("email", "asha@school.org");
    player.press("continue");
    player.waitFor("reset page/sheet");
    picture("reset");
    // Read while the reset page is open, to compare with the body that the page sends.
    const std::string resetToken = settings().getString("token");
    fill("password", "second-Secret");
    player.press("save");
    player.waitFor("login page/sheet");
    // The old password must be refused once the new one is saved.
    logIn("first-Secret");
    picture("message");
    EXPECT_EQ(takeMessage(), "The e-mail address or the password is wrong.");
    // Leaves the login page and returns to it, so that a handler added on each showing would send
    // the next login twice. The count of 2 further down relies on this.
    player.press("sign up");
    player.press("log in");
    logIn("second-Secret");
    waitForMap(player);
    EXPECT_TRUE(player.canPress("level 1"));
    EXPECT_EQ(settings().getString("FirstFlow"), "Done");

    // Serves twice: logout sends the credentials the child signed up with, and the first login
    // after the reset tries the same pair.
    const std::string login = R"({"email":"asha@school.org","password":"first-Secret"})";
    expectSent(
        "sign_up/email", "POST", "",
        R"({"user":{"email":"asha@school.org","password":"first-Secret","confirma_password":"first-Secret"}})");
    expectSent("standards", "GET", "", "");
    expectSent("fill_form", "PUT", token,
               R"({"user":{"first_name":"Asha","last_name":"Rao","sex":"Female","birth":"2015-02-03",)"
               R"("standard_id":"6","mobile_number":"9876543210"}})",
               "text/json");
    // The map and the profile take the bare token, while the chapter requests below put "Bearer "
    // before it.
    expectSent("map", "GET", token, "");
    expectSent("me", "GET", token, "");
    expectSent("chapter_list", "GET", "Bearer " + token, "");
    expectSent("map?topic_id=1", "GET", "Bearer " + token, "");
    expectSent("logout", "POST", token, login);
    expectSent("password/forgot", "POST", "", R"({"email":"asha@school.org"})");
    expectSent("password/reset", "POST", "",
               R"({"token":")" + resetToken + R"(","password":"second-Secret"})");
    expectSent("login/email", "POST", "", login);
    EXPECT_EQ(sent("login/email").size(), 2u) << "one request a press, however often the page was shown";
    // The shared ending "-Secret" catches both passwords in one search. The last entry is the
    // token of the second login, which is the one now in the settings.
    expectUnlogged({"-Secret", token, resetToken, settings().getString("auth_token")});
    expectInNoFile("-Secret");
}

TEST_F(AccountPages, APhoneNumberIsConfirmedWithItsCode) {
    openMain();
    player.press("phone");
    picture("phone");
    // The first name is left out on purpose, to get the page's own message before any code is
    // asked for.
    fill("number", "9876543210");
    player.press("register");
    EXPECT_EQ(takeMessage(), "Please Enter valid First Name");
    fill("first name", "Asha");
    player.press("register");
    player.waitFor("otp page/sheet");
    picture("otp");
    // A wrong code must leave the page open with a message.
    fill("code", "1");
    player.press("verify");
    EXPECT_EQ(takeMessage(), "That code is not right. Please try again.");

    // Registering again after going back asks for another code, so the code is read only after the
    // second request.
    player.press("back");
    fill("first name", "Asha");
    fill("number", "9876543210");
    player.press("register");
    player.waitFor("otp page/sheet");
    const std::string code = server.lastCode();
    // Having asked for a code is not enough; the first run counts as finished only after the code
    // is verified.
    EXPECT_FALSE(settings().has("FirstFlow"));
    fill("code", code);
    player.press("verify");
    waitForMap(player);
    EXPECT_EQ(settings().getString("FirstFlow"), "Done");

    const std::string token = settings().getString("auth_token");
    expectSent("sign_up/phone", "POST", "", R"({"user":{"mobile_number":"9876543210"}})", nullptr);
    // The path includes the code, so the earlier attempt with "1" is not the request compared
    // here.
    expectSent("verify/otp?otp=" + code, "GET", token, "", nullptr);
    expectUnlogged({code, token, "9876543210"});
    // Characters with a meaning in a query must be escaped: the space becomes %20, & becomes %26,
    // = becomes %3D and # becomes %23.
    EXPECT_THAT(otpRequest("1 &a=b", "p#").url, testing::EndsWith("?otp=1%20%26a%3Db&push_id=p%23"));
}

TEST_F(AccountPages, TheBackKeyGoesBackOnePageAtATime) {
    answer("password/forgot", {R"({"status":"ok","token":"t"})"});
    openMain();
    // Leads from the sign-up page to the login page, where the forgot button is pressed next.
    player.key(Key::Escape);
    player.press("forgot");
    fill("email", "asha@school.org");
    player.press("continue");
    player.waitFor("reset page/sheet");
    player.press("password");
    picture("keyboard");
    // The first press only puts the keyboard away.
    for (const char* page :
         {"reset page/sheet", "forgot page/sheet", "login page/sheet", "login page/sheet"}) {
        // The login page is listed twice because the key must stay there once it is reached.
        player.key(Key::Escape);
        player.waitFor(page);
    }
    player.key(Key::PageDown);
    player.waitFor("sign-up page/sheet");
}

TEST_F(AccountPages, OnlyAGoodAnswerSignsIn) {
    openMain();
    player.press("log in");
    // A list of errors is shown as one message, joined by a comma inside brackets.
    answer("login/email", {R"({"error":["Too many tries","Wait"]})", 429});
    logIn("pw");
    EXPECT_EQ(takeMessage(), "[Too many tries,Wait]");
    // An empty body, a page of HTML, an empty object and a token on its own must each fail to sign
    // in.
    for (const char* body : {"", "<html>", "{}", R"({"auth_token":"t"})"}) {
        answer("login/email", {body});
        // The resting position is taken before the press, so that any other position three frames
        // later shows the shake.
        const float rest = player.waitFor("login page/sheet").rect.min.x;
        player.press("log in");
        player.step(3);
        EXPECT_NE(player.waitFor("login page/sheet").rect.min.x, rest) << "no shake after " << body;
        // Gives the shake time to end, so that the next round measures the page at rest.
        player.wait(0.5f);
        EXPECT_TRUE(player.canPress("log in")) << body;
        EXPECT_FALSE(settings().has("auth_token")) << body;
    }
}

TEST_F(AccountPages, AFormThatWasLeftOrLostIsAskedForOrSentAgain) {
    openMain();
    signUpByEmail();
    // Opened again before the form was sent, the app must come back to the form, which fillForm
    // then completes.
    openMain();
    answer("fill_form", {"<html>Bad gateway</html>", 502});
    fillForm();
    player.wait(1);
    // After the failed answer the form stays usable.
    EXPECT_TRUE(player.canPress("save"));

    // Points the requests at the server's own address. The next launch reaches the map without the
    // form being filled in again, and the kept copy is then cleared.
    ApiHelper::configure(server.apiUrl());
    openMain();
    waitForMap(player);
    EXPECT_EQ(settings().getString("FillFormData"), "");
}

} // namespace
} // namespace tolvan
