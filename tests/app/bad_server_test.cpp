/*
 * Runs the app against answers that are damaged, refused, dropped or never finished, and checks
 * that the screen stays usable. A relay stands between the app and the local server: it forwards
 * what it gets and swaps the answer of the requests that a test has picked. BadLevel feeds damaged
 * level documents to the games, while BadAnswer walks through the errands in the table, several
 * times each. Both end in expectUsable(), which lets a monkey press things and then find its way
 * to Main.
 */
#include "app/damage.h"
#include "app/first_run.h"
#include "app/monkey.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "games/game_test.h"
#include "services/api_helper.h"
#include "services/services.h"
#include "support/map_play.h"
#include "support/relay.h"

#include <algorithm>
#include <atomic>

namespace tolvan {
namespace {

using Response = FakeServer::Response;
using Spoil = std::function<Response(const Response& real)>;

/// The app behind a go-between that spoils the answers to one kind of request.
class BadServer : public GameTest {
protected:
    // Log lines that start with "failure" fail the running test, so a problem the app logs and
    // survives is still noticed.
    explicit BadServer(std::string sceneName) : GameTest(std::move(sceneName)) {
        log::setSink([](log::Level, std::string_view line) {
            if (line.starts_with("failure"))
                ADD_FAILURE() << line;
        });
    }
    // The sink is global, so it is taken out again before the next test.
    ~BadServer() override { log::setSink({}); }

    /// Spoils the requests whose path holds `path`, after letting `skipped` of them through.
    void spoil(std::string path, int skipped, Spoil how) {
        // The count starts anew for each spoiling, because expectUsable() and awaitUnspoilt() take
        // a value above 0 as the sign that the picked request has arrived.
        spoilt_ = 0;
        ApiHelper::configure(relay_.url("/api/v1/"));
        // The lambda owns its copy of `skipped` and counts it down, hence `mutable`.
        relay_.setHandler([=, this](const FakeServer::Request& request) mutable {
            // With `skipped` 1 the first match sees 1 <= 0 and passes, the second sees 0 <= 0 and
            // is spoiled, and so are the later ones. The path is tested first, so other requests
            // do not use up the count.
            const bool wanted = request.target.find(path) != std::string::npos && skipped-- <= 0;
            spoilt_ += wanted;
            // Even a spoiled request reaches the real server, so its effects there happen as usual
            // and `how` can build on the true answer.
            const Response real = forward(server, request);
            return wanted ? how(real) : real;
        });
    }

    /// Whatever came, there is soon something to press, pressing does no harm, and Main can be reached.
    void expectUsable(float seconds) {
        // Pressing about before the bad answer has been asked for would test nothing.
        waitUntil([this] { return spoilt_ > 0; }, "the request");
        wait(0.5f);
        waitUntil([this] { return std::ranges::any_of(look(), &Seen::pressable); }, "anything to press", 15);
        monkey.play(seconds);
        monkey.goHome();
    }

    /// A request that hangs is not worth waiting for, but those before it are.
    void frame() override {
        GameTest::frame();
        if (hanging)
            awaitUnspoilt();
    }

    Monkey monkey{*this, 3};
    bool hanging = false;

private:
    void awaitUnspoilt() {
        // The patience grows by 0.05 from slice to slice, and the loop ends as soon as a spoiled
        // request is counted. Waiting on after that would be waiting for the one that hangs.
        requestPatience = 0;
        for (float patience = 0.05f; patience < 30 && spoilt_ == 0; patience += 0.05f)
            engine().platform().awaitRequests(patience);
    }

    // Atomic because the relay's handler changes it while the test's own loop reads it.
    std::atomic<int> spoilt_ = 0;
    // Declared after the counter and so destroyed before it, which keeps the handler from touching
    // a counter that is gone.
    FakeServer relay_{{}};
};

class BadLevel : public BadServer, public testing::WithParamInterface<std::string> {
protected:
    BadLevel() : BadServer(GetParam()) { settings().setInt(GetParam(), 1); }
};

TEST_P(BadLevel, IsRefusedOrPlaysWithoutAFailure) {
    const int id = server.levelIds(GetParam()).at(1);
    const Json document = server.levelDetails(id);
    // Conversion keeps the full list of damages. The other games keep those whose path or removed
    // key names "question_input" or "score_algo".
    std::vector<Damage> damages = damagesOf(document);
    // The rest of the document is the frame's, so one game stands for all.
    if (GetParam() != "conversion")
        std::erase_if(damages, [](const Damage& damage) {
            return damage.description.find("question_input") == std::string::npos &&
                   damage.description.find("score_algo") == std::string::npos;
        });

    for (const Damage& damage : sample(damages, 8)) {
        SCOPED_TRACE(damage.description);
        // The real answer is ignored; the text is made once, here, and sent for each request of
        // the level.
        spoil("level_details", 0, [text = damage.text()](const Response&) { return Response{text}; });
        // A damaged level may end in the failure message or still be playable, and is started in
        // the second case alone. An exception anywhere inside ends the test with the damage named
        // by the trace.
        ASSERT_NO_THROW({
            open(id);
            wait(0.5f);
            if (!sees("failure/message"))
                startLevel();
            expectUsable(soakLevel() > 0 ? 25 : 10);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Of, BadLevel, testing::ValuesIn(gameScenes()),
                         [](const auto& info) { return info.param; });

/// A request, and what a child does in a fresh Main scene to have it sent.
struct Errand {
    std::string name;
    std::string path;
    bool signedIn;
    std::function<void(LevelPlayer&, LocalServer&)> run;
    // How many matching requests pass before the spoiling begins.
    int skipped = 0;
};

// Found by GoogleTest through the argument's namespace, so that failures show the name and not the
// bytes of the struct.
void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

void submit(Player& player, std::initializer_list<std::pair<const char*, std::string>> fields,
            const char* button) {
    for (const auto& [field, text] : fields)
        fillIn(player, field, text);
    player.press(button);
}

// The counter lasts for the whole process, so repeated rounds never ask for an address that is
// already registered.
std::string newAddress() {
    static int made = 0;
    return format("child{}@school.org", ++made);
}

// Registers the account straight at the server, past the app and its relay, so the errand's own
// request is the one that gets spoiled.
std::string knownAddress(LocalServer& server) {
    const std::string address = newAddress();
    server.request(
        "POST", "sign_up/email", "",
        format(R"({{"user":{{"email":"{}","password":"secret-1","confirma_password":"secret-1"}}}})",
               address));
    return address;
}

void signUp(LevelPlayer& player, LocalServer&) {
    submit(player, {{"email", newAddress()}, {"password", "secret-1"}, {"confirm", "secret-1"}}, "sign up");
}

// Pressing "birth date" opens the picker that the first widget of the loop confirms; "item0" and
// "item1" then choose from the lists opened just before them.
void fillForm(LevelPlayer& player, LocalServer& server) {
    signUp(player, server);
    submit(player, {{"first name", "Asha"}, {"last name", "Rao"}, {"number", "9876543210"}}, "birth date");
    for (const char* widget : {"date picker/body/ok", "gender", "item0", "standard", "item1", "save"})
        player.press(widget);
}

void logIn(LevelPlayer& player, LocalServer& server) {
    player.press("log in");
    submit(player, {{"email", knownAddress(server)}, {"password", "secret-1"}}, "log in");
}

void forget(LevelPlayer& player, LocalServer& server) {
    player.press("log in");
    player.press("forgot");
    submit(player, {{"email", knownAddress(server)}}, "continue");
}

void resetPassword(LevelPlayer& player, LocalServer& server) {
    forget(player, server);
    player.waitFor("reset page/sheet");
    submit(player, {{"password", "secret-2"}}, "save");
}

void registerPhone(LevelPlayer& player, LocalServer&) {
    player.press("phone");
    submit(player, {{"first name", "Asha"}, {"number", "9876543210"}}, "register");
}

// The code can be read from the server only after the phone number has been registered, hence the
// wait for "verify".
void verifyPhone(LevelPlayer& player, LocalServer& server) {
    registerPhone(player, server);
    player.waitFor("verify");
    submit(player, {{"code", server.lastCode()}}, "verify");
}

// The list is captured by value because the returned function runs long after this one has ended.
auto onTheMap(std::vector<const char*> widgets) {
    return [widgets](LevelPlayer& player, LocalServer&) {
        waitForMap(player);
        for (const char* widget : widgets)
            player.press(widget);
    };
}

void enterFirstLevel(LevelPlayer& player, LocalServer& server) {
    enterLevel(player, levelNumber(server, settings().getString("auth_token"), 101));
}

// A result is sent only at the end of a level, so the bot has to play the whole of it first.
void winFirstLevel(LevelPlayer& player, LocalServer& server) {
    enterFirstLevel(player, server);
    player.startLevel();
    botFor("conversion")(player, server.levelDetails(101)["game_level_detail"]);
}

// "home" and "map" share a path: the first spoils the request from the start, the second lets one
// through and spoils the next.
const Errand errands[] = {
    {"sign_up", "sign_up/email", false, signUp},
    {"standards", "standards", false, signUp},
    {"form", "fill_form", false, fillForm},
    {"login", "login/email", false, logIn},
    {"forgot", "password/forgot", false, forget},
    {"reset", "password/reset", false, resetPassword},
    {"phone", "sign_up/phone", false, registerPhone},
    {"code", "verify/otp", false, verifyPhone},
    {"home", "/map", true, [](LevelPlayer&, LocalServer&) {}},
    {"map", "/map", true, [](LevelPlayer&, LocalServer&) {}, 1},
    {"chapters", "chapter_list", true, onTheMap({"Chapters"})},
    {"profile", "/me", true, onTheMap({"profile"})},
    {"logout", "logout", true, onTheMap({"profile", "log out"})},
    {"level", "level_details", true, enterFirstLevel},
    {"result", "level_result", true, winFirstLevel},
};

class BadAnswer : public BadServer, public testing::WithParamInterface<Errand> {
protected:
    BadAnswer() : BadServer("Main") {}

    // Starts from empty settings, so neither a token nor progress from the previous round leaks
    // in. A failed ASSERT leaves this function but not the test, which goes on with its next
    // round.
    void runErrand(const std::string& description, Spoil how) {
        SCOPED_TRACE(description);
        const Errand& errand = GetParam();
        deleteAllSettings();
        if (errand.signedIn)
            settings().setString("auth_token", server.signUp());
        scene().load("Main");
        // The relay must be in place before the first step, since "home" has no other action to
        // send its request.
        spoil(errand.path, errand.skipped, std::move(how));
        ASSERT_NO_THROW({
            step();
            errand.run(*this, server);
            expectUsable(errand.name == "result" ? 20 : 4);
        });
    }
};

TEST_P(BadAnswer, NeverBlocksTheScreen) {
    // Filled by the relay's handler with the true body during the first round. It is shared
    // because the handler is copied into std::function objects, and those copies must write to the
    // same string.
    const auto document = std::make_shared<std::string>();
    runErrand("status 500", [document](const Response& real) {
        return *document = real.body, Response{"oops", 500};
    });
    const Json answer = Json::parse(*document);
    runErrand("refused", [](const Response&) { return Response{R"({"error":"No."})", 403}; });
    runErrand("dropped", [](const Response& real) {
        return Response{.body = real.body, .stallAfter = 1, .drop = true};
    });
    // BadLevel already damages the level document, so "level" is left out here.
    if (GetParam().name != "level")
        for (const Damage& damage : sample(damagesOf(answer), 3))
            runErrand(damage.description, [text = damage.text()](const Response&) { return Response{text}; });
    // Comes last because it stays set for the rest of the test and changes how frame() waits.
    hanging = true;
    runErrand("hung", [](const Response& real) { return Response{.body = real.body, .stallAfter = 0}; });
}

INSTANTIATE_TEST_SUITE_P(To, BadAnswer, testing::ValuesIn(errands),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tolvan
