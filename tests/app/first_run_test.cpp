/*
 * Follows a new child from the demo level to an account, by phone or by email, including the
 * mistakes and detours on the way. The fixture starts the app on its first scene with a local
 * server and a data folder of its own. The tests then judge by the screen, by the "FirstFlow"
 * setting and by the telemetry file. "FirstFlow" becomes "Done" only once a code has been
 * verified.
 */
#include "app/first_run.h"
#include "app/scenes.h"
#include "engine/storage/settings.h"
#include "games/game_test.h"
#include "services/api_helper.h"
#include "support/fake_server.h"

#include <gmock/gmock.h>

namespace tolvan {
namespace {

using testing::HasSubstr;
using testing::Not;

class FirstRun : public testing::Test, protected Backend, public LevelPlayer {
protected:
    // Backend stands before LevelPlayer in the list of bases, so the server and the data folder
    // already exist when their addresses are passed to configureApp(). Swapping the bases would
    // read them before they are built.
    FirstRun()
        : LevelPlayer(configureApp({.apiUrl = server.apiUrl(), .dataDir = dataDir.path(), .seed = 1})) {
        scene().load(firstScene);
    }
    // Every test here also fails if the app has counted a fault by the time it ends.
    ~FirstRun() override { EXPECT_EQ(faults(), 0); }

    std::string takeMessage() {
        // The text is copied before "ok" closes the message.
        const std::string text = *waitFor("message/body/text").text;
        wait(0.5f);
        picture("first-message");
        press("ok");
        wait(0.5f);
        return text;
    }

    std::string telemetry() const { return dataDir.read("telemetry.jsonl"); }
};

TEST_F(FirstRun, MistakesAtSignUpAreExplainedAndOnlyAVerifiedCodeFinishesIt) {
    playDemo(*this);
    wait(1);
    picture("first-phone");
    fillIn(*this, "number", "12");
    press("register");
    EXPECT_NE(takeMessage(), "");

    fillIn(*this, "number", "9876543210");
    press("register");
    // No code has been typed yet, so this press must bring up the request for one.
    press("verify");
    EXPECT_EQ(takeMessage(), "Please Enter an OTP that is sent to your mobile number.");
    fillIn(*this, "code", "1");
    press("verify");
    EXPECT_NE(takeMessage(), "");
    // Neither a missing nor a wrong code may mark the first run as finished.
    EXPECT_FALSE(settings().has("FirstFlow"));

    press("back");
    signUpByPhone(*this, server);
    EXPECT_EQ(settings().getString("FirstFlow"), "Done");
    // The demo was won, yet no result of it was sent to the server.
    EXPECT_TRUE(server.uploads().empty());
    for (const char* event : {"register_API_error", "otp_API_error", "otp_API_success", "Registered"})
        EXPECT_THAT(telemetry(), HasSubstr(event));
    // The phone number, the one-time code and the token must not appear in the recorded events.
    for (const std::string& secret :
         {std::string("9876543210"), server.lastCode(), settings().getString("auth_token")})
        EXPECT_THAT(telemetry(), Not(HasSubstr(secret)));
}

TEST_F(FirstRun, LosingTheDemoStillLeadsToTheMobileSignUp) {
    const std::pair<const char*, std::function<void()>> waysHome[] = {
        {"home", [&] { press("menu"); }},
        {"Escape", [&] { key(Key::Escape); }},
    };
    for (const auto& [way, leave] : waysHome) {
        SCOPED_TRACE(way);
        // Loading the first scene again brings the demo back for the second way, because
        // "FirstFlow" is still unset.
        scene().load(firstScene);
        loseDemo(*this);
        leave();
        waitFor("register");
        wait(1);
        picture("first-phone-after-loss");
        EXPECT_FALSE(sees("loss page"));
        EXPECT_EQ(scene().name(), firstScene);
    }
    signUpByPhone(*this, server);
    EXPECT_EQ(settings().getString("FirstFlow"), "Done");
}

TEST_F(FirstRun, ASuccessStatusWithoutAnAccountIsReportedAsAnError) {
    // Answers every request with status 200 and an empty object, so there is no account in the
    // body to go on with.
    FakeServer careless([](const FakeServer::Request&) { return FakeServer::Response{"{}", 200}; });
    // The fixture has already pointed the app at the real server; this redirects the requests that
    // follow.
    ApiHelper::configure(careless.url("/api/v1/"));
    playDemo(*this);
    fillIn(*this, "number", "9876543210");
    press("register");
    wait(1);
    // The button can still be pressed, so the child is not stuck and may try again.
    EXPECT_TRUE(canPress("register"));
    EXPECT_THAT(telemetry(), HasSubstr("register_API_error"));
    EXPECT_THAT(telemetry(), Not(HasSubstr("register_API_success")));
}

TEST_F(FirstRun, AChildWhoGivesUpOnTheCodeSignsUpByEmailAndNeverSeesTheDemoAgain) {
    playDemo(*this);
    fillIn(*this, "number", "9876543210");
    press("register");
    waitFor("otp page/sheet");
    // Escape goes back one page, from the code to the phone number; "home" there leads on to the
    // sign-up by email.
    key(Key::Escape);
    waitFor("phone page/sheet");
    press("home");
    waitFor("sign-up page/sheet");
    fillIn(*this, "email", "asha@school.org");
    fillIn(*this, "password", "first-Secret");
    fillIn(*this, "confirm", "first-Secret");
    press("sign up");
    waitFor("form page/sheet");

    // The phone was never verified, but the account made by email is enough: within three steps
    // the first scene gives way to Main.
    scene().load(firstScene);
    step(3);
    EXPECT_EQ(scene().name(), "Main");
}

TEST_F(FirstRun, ARevokedTokenInAGameLeadsBackToItAndOnToTheLoginPage) {
    // The game scene is loaded directly with a token that the server does not know, and has to
    // send the child back by itself.
    settings().setString("auth_token", "revoked");
    settings().setString("FirstFlow", "Done");
    scene().load("conversion");
    waitForScene(firstScene);
    press("home");
    press("log in");
    waitFor("login page/sheet");
}

} // namespace
} // namespace tolvan
