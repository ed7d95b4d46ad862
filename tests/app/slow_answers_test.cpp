/*
 * Spoils uploads or voices with answers that hang, never end or trickle, and checks that the app
 * gives up, goes on and closes the connection. The app talks to a relay, which passes requests on
 * to the usual test server and points the voice links in level details at a second server, so
 * either kind of answer can be spoiled alone. misbehave() must come before a level is opened,
 * because the links are changed as its details pass through.
 */
#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "frame/level/level_flow.h"
#include "frame/report/graph_controller.h"
#include "games/diction/bot.h"
#include "games/game_test.h"
#include "services/api_helper.h"
#include "support/relay.h"
#include "support/tone_mp3.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace tolvan {
namespace {

using Response = FakeServer::Response;

/// An answer that never ends, or ends far too late.
struct Misbehaviour {
    std::string name;
    Response response;
};

// GoogleTest finds this by its name and prints a failing parameter with it.
void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) {
    *out << misbehaviour.name;
}

// GoogleTest allows no spaces in these names, so "a byte a second" becomes "a_byte_a_second".
std::string testName(const testing::TestParamInfo<Misbehaviour>& info) {
    return replaceAll(info.param.name, " ", "_");
}

/// Whether the other side has closed every connection to the server, given a moment to do so.
bool allClosed(const FakeServer& server) {
    // At most 100 pauses of 10 ms, so about a second of real time.
    for (int tries = 0; tries < 100 && server.openConnections() > 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server.openConnections() == 0;
}

/// The app behind a go-between to its server, with the voices of its levels on a server of their own.
class SlowServer : public GameTest, public testing::WithParamInterface<Misbehaviour> {
protected:
    // The relay is a member, built after the base, so the API can be pointed at it only in the
    // body.
    explicit SlowServer(std::string sceneName) : GameTest(std::move(sceneName)) {
        ApiHelper::configure(relay.url("/api/v1/"));
    }

    /// Answers uploads with `upload` and voices with `voice`, where they are given.
    void misbehave(std::optional<Response> upload, std::optional<Response> voice = {}) {
        const std::string origin = replaceAll(server.apiUrl(), "/api/v1/", "");
        // The answers are captured by copy, because the handler is still called after this method
        // has returned.
        relay.setHandler([=, this](const FakeServer::Request& request) {
            if (upload && request.target.ends_with("level_result"))
                return ++misbehaved_, *upload;
            // Everything but a spoiled upload gets the real answer, and only level details are
            // altered on the way.
            Response real = forward(server, request);
            if (request.target.ends_with("level_details"))
                real.body = replaceAll(real.body, origin + "/voices/", voices.url("/voices/"));
            return real;
        });
        voices.setHandler([=, this](const FakeServer::Request&) {
            return voice ? (++misbehaved_, *voice) : Response{toneMp3(1), 200, {}, {}, "audio/mpeg"};
        });
    }

    /// With `hanging` set, the requests before the first that misbehaves are awaited, and none after.
    void frame() override {
        if (!hanging)
            return GameTest::frame();
        // The base class is not to wait here; the loop below does it, with a patience that grows
        // in steps of 0.05 and stays under 30. Once an answer has misbehaved the loop is skipped,
        // so game time runs on while that request still hangs.
        requestPatience = 0;
        GameTest::frame();
        for (float patience = 0.05f; patience < 30 && misbehaved_ == 0; patience += 0.05f)
            engine().platform().awaitRequests(patience);
    }

    bool heardAVoice() const {
        // The changed links keep "/voices/" in their path, so it still marks a voice in the
        // history.
        return std::ranges::any_of(
            audio().history(), [](const std::string& clip) { return clip.find("/voices/") != clip.npos; });
    }

    FakeServer relay{{}};
    FakeServer voices{{}};
    bool hanging = false;

private:
    // Raised in the servers' handlers, which may run while frame() reads it.
    std::atomic<int> misbehaved_ = 0;
};

/// Short enough for a test, and met only by the answers that misbehave.
constexpr HttpLimits shortLimits{.connectSeconds = 2, .stallSeconds = 1, .deadlineSeconds = 10};

class SlowUpload : public SlowServer {
protected:
    SlowUpload() : SlowServer("conversion") {}
};

TEST_P(SlowUpload, FailsAndTheChildIsToldBeforeLeaving) {
    misbehave(GetParam().response);
    const Json level = begin(103);
    // Set only after begin(), so the level is fetched under the usual limits.
    http().setLimits(shortLimits);
    botFor("conversion")(*this, level);
    key(Key::Escape);
    // Leaving the scene ends the wait too, so a silent return home fails at the check below
    // instead of using up the wait.
    waitUntil([this] { return sees("saving/not saved") || scene().name() != "conversion"; },
              "the upload's end");
    EXPECT_TRUE(reads("Your result could not be saved.")) << "sent home without a word";
    EXPECT_EQ(relay.requests().back().target, "/api/v1/game/level_result");
    http().setLimits({});

    waitForScene("Main");
    step();
    EXPECT_TRUE(allClosed(relay)) << "the upload's connection is still open";
}

TEST_F(SlowUpload, IsGivenUpWhenTheChildHasWaitedLongEnough) {
    misbehave(Response{.body = "", .hang = true});
    const Json level = begin(103);
    // From here on frames wait only until the upload has reached the relay, then leave it hanging.
    hanging = true;
    botFor("conversion")(*this, level);
    key(Key::Escape);
    const double asked = gameTime().realNow();
    waitUntil([this] { return sees("saving/not saved"); }, "the upload to be given up");
    picture("not-saved-on-leaving");
    // It waits 20 s from the later of the press and the upload's start, which follows the stars.
    EXPECT_GT(gameTime().realNow() - asked, 20);
    // The 6 s above the limit leave room for an upload that starts after the press.
    EXPECT_LT(gameTime().realNow() - asked, 26);

    step();
    EXPECT_TRUE(allClosed(relay)) << "the upload's connection is still open";
    waitForScene("Main");
}

// The slow body has 21 bytes, so at one a second it would take about 21 s, well past the deadline
// of 10 s.
INSTANTIATE_TEST_SUITE_P(Of, SlowUpload,
                         testing::Values(Misbehaviour{"hung", {.body = "", .hang = true}},
                                         Misbehaviour{"endless",
                                                      {.body = R"({"game_end":{"id":1},)",
                                                       .contentType = "application/octet-stream",
                                                       .endless = true}},
                                         Misbehaviour{
                                             "a byte a second",
                                             {.body = R"({"game_end":{"id":1}})", .secondsPerByte = 1}}),
                         testName);

/// The diction game waits for each sentence's voice before it may be judged.
class SlowVoice : public SlowServer {
protected:
    // Set from the start, because the dialogue already asks for a voice.
    SlowVoice() : SlowServer("diction") { hanging = true; }
};

TEST_P(SlowVoice, HoldsUpNeitherTheDialogueNorAQuestion) {
    misbehave({}, GetParam().response);
    // The short limit lets the clock end the game on the second sentence. It has to be in the
    // level's file before open() fetches it.
    server.alterLevel(701, [](Json& file) { at(file, "rules/limiter/time").add("per_game", 3); });
    open(701);
    waitForText("Zarel, how do I get this boat to the lighthouse?");
    waitUntil([this] { return canPress("next"); }, "Next on a line whose voice never comes");
    picture("next-without-voice");
    step();
    EXPECT_TRUE(allClosed(voices)) << "the voice's connection is still open";

    startLevel();
    // Judging the first sentence must work without its voice, and leaves one status in the report.
    diction::judge(*this, true);
    EXPECT_EQ(report().lstStatus.size(), 1u);
    step();
    EXPECT_TRUE(allClosed(voices));
    waitUntil([this] { return ended(); }, "the clock to run out on the second sentence");
    EXPECT_FALSE(level().won());
    // The endless and crawling answers do send real sound, yet no part of it may have been played.
    EXPECT_FALSE(heardAVoice());
}

INSTANTIATE_TEST_SUITE_P(
    Of, SlowVoice,
    testing::Values(
        Misbehaviour{"hung", {.body = "", .hang = true}},
        Misbehaviour{"endless", {.body = toneMp3(2), .contentType = "audio/mpeg", .endless = true}},
        Misbehaviour{"crawling", {.body = toneMp3(2), .contentType = "audio/mpeg", .secondsPerByte = 0.05f}}),
    testName);

} // namespace
} // namespace tolvan
