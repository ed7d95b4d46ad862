/*
 * Plays whole levels to check the pages around a game: loading, dialogue, instructions, hints,
 * cheer, stars, report and the ways home. A test opens a level with open() or begin(), lets a bot
 * win it where needed, and then compares the screen with the settings and with what the server
 * received. Some tests put a relay before the server or stop it to make the upload fail. Division
 * stands in once, for a note that conversion is not used for.
 */
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "games/division/bot.h"
#include "games/game_test.h"
#include "services/api_helper.h"
#include "support/map_play.h"
#include "support/relay.h"

namespace tolvan {
namespace {

/// The pages that all games share, played in the conversion game.
class GameFrame : public GameTest {
protected:
    GameFrame() : GameTest("conversion") {}

    // begin() returns the level's data, from which the bot works out its moves.
    void win(int id) { botFor("conversion")(*this, begin(id)); }

    // Waits first, so that the picture shows the page at rest and not in the middle of its
    // entrance.
    void settleAndPicture(std::string_view name, float seconds = 1) {
        wait(seconds);
        picture(name);
    }
};

TEST_F(GameFrame, LeadsFromTheLoadingPageThroughDialogueAndInstructionsToPlay) {
    open(101);
    waitForText("50%");
    picture("loading");
    // The loading page must not let the child start early.
    EXPECT_FALSE(canPress("play"));
    waitFor("skip");
    settleAndPicture("intro", 9);
    skipDialogue();

    waitFor("page 1/text");
    settleAndPicture("instructions-1");
    // A swipe of 300 units to the left turns the page just as "next" does below.
    drag({400, 400}, {100, 400});
    settleAndPicture("instructions-2");
    EXPECT_TRUE(sees("page 2/text"));
    press("next");
    settleAndPicture("instructions-3");
    EXPECT_EQ(textOf("next/label"), "Done");
    press("next");
    settleAndPicture("start");
    EXPECT_EQ(textOf("level/title"), "Fraction Tower");
    // The level has not been won yet, so even the first star is empty.
    EXPECT_EQ(find("star 1")->sprite, "ui/star_empty");
    EXPECT_TRUE(canPress("play"));

    // On the second visit "play" follows right after the dialogue: the instructions are not shown
    // again.
    open(101);
    skipDialogue();
    press("play");
    EXPECT_TRUE(heard("music/gameplay"));
}

TEST_F(GameFrame, AHintGoesLineByLineAndPageByPage) {
    // The level is altered before begin() asks for it. The middle page of the hint has no lines,
    // and the walk must still end at the third.
    server.alterLevel(101, [](Json& file) {
        at(file, "question_input/sections/0/options/1/hint_structure") = Json::parse(R"({"pages": [
            {"lines": ["\\frac{1}{2} = \\frac{5}{10}", "Five tenths are written 0.5."]}, {"lines": []},
            {"lines": ["So it goes above 0.4."]}]})");
    });
    begin(101);
    // Reveals the second line of the page; the text read below holds both, joined by a line break.
    press("more");
    waitUntil([&] { return canPress("next"); }, "Next");
    picture("hint");
    EXPECT_EQ(textOf("paper/text"), "\\frac{1}{2} = \\frac{5}{10}\nFive tenths are written 0.5.");
    // The first page has nothing before it, and "finish" is kept for the end of the hint.
    EXPECT_FALSE(sees("previous") || sees("finish"));
    press("next");
    press("previous");
    // Jumps ahead to the last page without going through the rest line by line.
    press("skip");
    waitForText("So it goes above 0.4.");
    press("finish");
    wait(0.3f);
    EXPECT_FALSE(sees("paper"));
}

TEST_F(GameFrame, AWinLeadsThroughCardsAndStarsToTheReportAndShowsOnTheNextStartPage) {
    win(102);
    settleAndPicture("cheer", 1.8f);
    skipDialogue();
    settleAndPicture("cards", 2);
    const Json upload = expectWin();
    settleAndPicture("win", 3);
    // Kept as text, since the report, the ranking and the next start page must show this very
    // score.
    const std::string score = textOf("result/score");
    EXPECT_EQ(upload["game_attempt_data"]["star_count"].integer(), 3);
    EXPECT_EQ(find("star 3")->sprite, "ui/star");
    EXPECT_FALSE(sees("not saved"));

    press("next");
    settleAndPicture("report", 3);
    EXPECT_EQ(textOf("graph/total"), score);
    EXPECT_TRUE(reads("100%  of answers correct"));
    EXPECT_EQ(textOf("own rank/score"), score);

    press("replay");
    skipDialogue();
    settleAndPicture("start-again");
    EXPECT_EQ(textOf("High score/value"), score);
    EXPECT_EQ(find("star 3")->sprite, "ui/star");
}

// The first Escape leaves the child in the game scene and the second ends in Main. However it is
// left, the win is uploaded exactly once.
TEST_F(GameFrame, EscapeRightAfterAWinWaitsForTheUpload) {
    win(103);
    key(Key::Escape);
    settleAndPicture("saving");
    EXPECT_EQ(scene().name(), "conversion");
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(GameFrame, AFailedUploadSaysSo) {
    // Refuses the result alone. The other requests pass, otherwise the level could not even be
    // loaded and won.
    FakeServer refusing([this](const FakeServer::Request& request) {
        if (request.target.ends_with("level_result"))
            return FakeServer::Response{R"({"error":"This level is closed."})", 422};
        return forward(server, request);
    });
    ApiHelper::configure(refusing.url("/api/v1/"));
    win(103);
    finishWin();
    EXPECT_TRUE(reads("Your result could not be saved.")) << "an error answer";
    press("menu");
    waitForScene("Main");

    // Back to the real server, because the second half tests a connection that fails and not an
    // answer that refuses.
    ApiHelper::configure(server.apiUrl());
    win(103);
    // Stopped only after the win, when the level's data has long been loaded.
    server.stop();
    finishWin();
    settleAndPicture("not-saved", 2);
    EXPECT_TRUE(reads("Your result could not be saved.")) << "no answer";
    press("menu");
    waitForScene("Main");
}

TEST_F(GameFrame, AnErrorStatusIsAFailedUploadWhateverItsBody) {
    FakeServer relay({});
    ApiHelper::configure(relay.url("/api/v1/"));
    // The last body has the "game_end" object one would look for after a saved result; the status
    // 503 must outweigh it.
    const FakeServer::Response answers[] = {{"{}", 500},
                                            {R"({"message":"Unprocessable"})", 422},
                                            {R"({"game_end":{"id":1,"start":"now"}})", 503}};
    for (const FakeServer::Response& answer : answers) {
        SCOPED_TRACE(answer.status);
        // Replaced in each round, so the same relay gives the next answer without the app being
        // pointed elsewhere.
        relay.setHandler([&](const FakeServer::Request& request) {
            return request.target.ends_with("level_result") ? answer : forward(server, request);
        });
        win(103);
        finishWin();
        EXPECT_TRUE(reads("Your result could not be saved."));
        press("menu");
        waitForScene("Main");
    }
}

TEST_F(GameFrame, TheMenuButtonRecordsTheDaysTraining) {
    scene().load("Main");
    waitForMap(*this);
    // The level is entered by way of the map's "start", as a part of the day's training, before
    // the bot plays.
    press("start");
    win(103);
    const int stars = *expectWin()["game_attempt_data"]["star_count"].integer();
    press("menu");
    // The first record has the index 0. Comparing pairs shows both the level and its stars if
    // either is wrong.
    EXPECT_EQ(std::pair(settings().getInt("Id0"), settings().getInt("Star0")), std::pair(103, stars));
}

TEST_F(GameFrame, EveryWayHomeAfterAWinRecordsTheDaysTraining) {
    scene().load("Main");
    waitForMap(*this);
    press("start");
    // The ways leave at different moments: the first two right after the win, the last after the
    // stars and the report.
    const std::pair<const char*, std::function<void()>> waysHome[] = {
        {"Escape", [&] { key(Key::Escape); }},
        {"the dialogue's home", [&] { press("container/home"); }},
        {"the report's done",
         [&] {
             finishWin();
             press("next");
             press("done");
         }},
    };
    int record = 0;
    for (const auto& [way, leave] : waysHome) {
        SCOPED_TRACE(way);
        win(103);
        leave();
        waitForScene("Main");
        // The server keeps the uploads of all rounds, so the latest is the one of this win.
        const Json upload = Json::parse(server.uploads().back());
        // "SGCount" holds the index of the newest record, not their number: 0 after the first win,
        // 2 after the third. The keys follow it, from "Id0" and "Star0" to "Id2" and "Star2".
        EXPECT_EQ(settings().getInt("SGCount"), record);
        EXPECT_EQ(
            std::pair(settings().getInt(format("Id{}", record)), settings().getInt(format("Star{}", record))),
            std::pair(103, *upload["game_attempt_data"]["star_count"].integer()));
        ++record;
    }
}

TEST_F(GameFrame, WithoutAServerTheLevelIsRetriedOrLeft) {
    open(101);
    server.stop();
    // Loads the level anew with nobody to answer, which brings up the page with "retry". The
    // server is still down after the retry, so closing the card is the way out.
    scene().reload();
    press("retry");
    wait(1);
    press("no_internet/card/close");
    waitForScene("Main");

    // With the server back, an id that it does not have must give a message of its own and not the
    // one about the connection.
    server.start();
    settings().setInt("GameId", 99999);
    scene().load("conversion");
    waitForText("This level could not be loaded.");
}

/// The note that some games show after an answer stops time until its OK.
class PostAnswerNote : public GameTest {
protected:
    PostAnswerNote() : GameTest("division") {}
};

TEST_F(PostAnswerNote, ARestartWhileItIsOpenStartsTheLevelAtFullSpeed) {
    // The note needs both changes: practice mode for the level and a text for its first question.
    server.alterLevel(301, [](Json& file) {
        file.add("practice_mode", "practice");
        at(file, "question_input/sections/0").add("post_submit_text", "Well built.");
    });
    const Json question = begin(301)["question_input"]["sections"][0];
    // Builds the right answer from the question's own data, so that "check" leads to the note.
    division::stack(*this, division::solve(question));
    press("check");
    waitForText("Well built.");
    wait(1);
    // Makes sure that time really stands still before the restart; otherwise the last check would
    // pass without showing anything.
    ASSERT_EQ(gameTime().scale, 0);
    press("pause");
    press("restart");
    waitForScene("division");
    waitForText("50%");
    // The time scale is shared by all scenes, so a restart that left it at 0 would freeze the new
    // level.
    EXPECT_EQ(gameTime().scale, 1);
}

} // namespace
} // namespace tolvan
