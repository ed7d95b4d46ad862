/*
 * Plays levels through to their end and compares what the child sees with what the server
 * receives. Several tests lay out questions of their own, make the moves by hand or through the
 * bot, and read the marks from the upload that `expectWin` returns. Others cover the ways a level
 * can go wrong or stop short: a pause, an early exit, a lost server and contents that must be
 * refused. The waits are part of the checks, because results and buttons appear some time after
 * the move that causes them.
 */
#include "games/cardalgebra/board_test.h"

#include <set>

namespace tolvan::cardalgebra {
namespace {

// A tap on "left1/upper0" clears the 1 and leaves the box alone, which decides the question in a
// single move.
const Equation oneTapAway = equation({{{box}}, {{1}}}, {{{owl}}});

// The order is that of the expected vectors below: the box alone, the steps, the cards. A mark
// that is missing or no integer makes `value` throw.
std::vector<int> marksOf(const Json& attempt) {
    const Json& marks = attempt["marks"];
    return {marks["alone_box"].integer().value(), marks["minimum_steps"].integer().value(),
            marks["minimum_cards"].integer().value()};
}

TEST_F(CardAlgebra, EverySampleQuestionIsSolvedForThreeStars) {
    std::set<std::string> features;
    for (const int id : server.levelIds("zididubox")) {
        const auto content = fromJson<ZididuBoxModel>(begin(id)["question_input"]);
        for (const FractionQuestions& each : content.questions) {
            SCOPED_TRACE(each.id);
            // The prefixes keep the setup "fraction" and the mode "fraction" apart, as one set
            // holds both. A question without a hint adds the empty string, so the full count is 10
            // + 3 + 2.
            features.insert(
                {"setup " + each.setup, "mode " + each.mode, each.hinted() ? each.hints[0].type : ""});
            awaitTurn(*this);
            wait(0.9f);
            EXPECT_EQ(sees("hint_text"), each.hinted());
            EXPECT_EQ(sees("deck_cloth"), each.setup == "fraction" && !each.sections.bottom.items.empty());
            // The window is half the canvas's size.
            for (const Seen& face : findAll("face"))
                EXPECT_GE(2 * face.rect.height(), 140) << face.path;
            picture(format("question-{}", each.id));
            solve(*this, each);
            // The bot accepts a plan that is shorter than the limit, so this also checks that each
            // sample grants no step more than the bot needs: a limit of 3 must read "3/3".
            EXPECT_EQ(textOf("steps"), format("{0}/{0}", each.steps));
            waitFor("criterion0");
            wait(2);
            EXPECT_EQ(findAll("star").size(), 3u);
        }
        const int count = static_cast<int>(content.questions.size());
        // Each question is worth 100, 50 and 50, so three of them must add up to 300, 150 and 150.
        EXPECT_EQ(marksOf(expectWin()["game_attempt_data"]),
                  (std::vector{100 * count, 50 * count, 50 * count}));
    }
    // Nine hints and none, three setups, two modes.
    EXPECT_EQ(features.size(), 15u);
}

TEST_F(CardAlgebra, StarsAndMarksFollowTheStepsAndTheCardsLeftOver) {
    std::vector questions{
        question("equation", equation({{{x}}, {{300}}, {{300}}}, {{{number(4)}}}), {}, 1),
        question("fraction", equation({{{fish}}, {{night(fish)}}, {{1}}}, {{{box}}, {{1}}}), {}, 1)};
    questions[0].id = 11;
    questions[1].id = 12;
    beginWith(questions);
    EXPECT_EQ(textOf("solved"), "0");
    wait(2);
    // The tap on the 4 counts as a tap but not as a step. The next two clear both 300s, the second
    // of which has moved up to "left1" by then. That makes three taps and two steps where one is
    // granted: the steps mark is lost and the cards mark is kept.
    tapOn("right0/upper0");
    tapOn("left1/upper0");
    tapOn("left1/upper0");
    wait(1);
    picture("laser");
    waitFor("criterion0");
    wait(2);
    EXPECT_EQ(findAll("star").size(), 2u);
    EXPECT_EQ(find("criterion1/status")->sprite, "ui/wrong");
    EXPECT_EQ(find("criterion2/status")->sprite, "ui/right");

    awaitTurn(*this);
    // One tap clears the 1 and leaves the box alone on the right, within the single step granted.
    // The three cards still on the left each get a remark and cost the cards mark.
    tapOn("right1/upper0");
    waitUntil([&] { return findAll("remark").size() == 3; }, "a remark for each useless card");
    picture("useless");
    waitFor("done");
    // The button is on screen before it can be pressed.
    EXPECT_FALSE(canPress("done") || canPress("replay"));
    const Json upload = expectWin();
    wait(0.5f);
    picturesAtEverySize("win");

    const Json& whole = upload["game_attempt_data"];
    const Json& first = upload["sections"][0]["section_attempt_data"];
    const Json& second = upload["sections"][1]["section_attempt_data"];
    EXPECT_EQ(upload["game_id"].integer(), 201);
    EXPECT_EQ(upload["sections"].size(), 2u);
    EXPECT_EQ(upload["sections"][1]["id"].integer(), 12);
    EXPECT_EQ(marksOf(first), (std::vector{100, 0, 50}));
    EXPECT_EQ(marksOf(second), (std::vector{100, 50, 0}));
    EXPECT_EQ(marksOf(whole), (std::vector{200, 50, 50}));
    EXPECT_EQ(first["tap_count"].integer(), 3);
    EXPECT_EQ(second["tap_count"].integer(), 1);
    // Two seconds of thought, two taps with their pauses, and the check after the third.
    EXPECT_NEAR(first["time_spent"].number(), 3.3, 0.8);
    EXPECT_NEAR(whole["time_spent"].number(), first["time_spent"].number() + second["time_spent"].number(),
                0.001);
    EXPECT_TRUE(whole["passed"].boolean().value() && whole["displayed"].boolean().value());

    press("replay");
    step(2);
    startLevel();
    awaitTurn(*this);
    EXPECT_EQ(board(), questions[0].equation());
}

TEST_F(CardAlgebra, TheLimitEndsTheLevelAndEscapeLeavesAtOnceWithTheResultSaved) {
    beginWith(std::vector(6, question("linear", oneTapAway, {})));
    // The bot plays until the level ends, so five sections out of six questions show that the
    // limit came first. Escape follows with no wait between.
    botFor("zididubox")(*this, server.levelDetails(201)["game_level_detail"]);
    key(Key::Escape);
    waitUntil([] { return scene().name() == "Main"; }, "the way home", 3);
    ASSERT_EQ(server.uploads().size(), 1u);
    EXPECT_EQ(Json::parse(server.uploads().front())["sections"].size(), 5u);
}

TEST_F(CardAlgebra, APauseHoldsTheEndOfAQuestionUntilTheLastIsDecided) {
    beginWith(std::vector(2, question("linear", oneTapAway, {})));
    // A bare tap, unlike `tapCard`, has no wait after it, so the pause comes in after the move but
    // before its result is shown.
    tap(pixelOf(*this, "left1/upper0"));
    press("pause");
    wait(12);
    EXPECT_FALSE(sees("criterion0"));
    EXPECT_EQ(board(), equation({{{box}}}, {{{owl}}}));
    EXPECT_EQ(textOf("solved"), "0");
    press("resume");
    waitFor("criterion0");
    // Nor does the next question come while the child looks away from the result.
    press("pause");
    wait(8);
    EXPECT_TRUE(sees("criterion0"));
    EXPECT_EQ(textOf("solved"), "0");
    press("resume");
    awaitTurn(*this);
    EXPECT_EQ(textOf("solved"), "1");

    // Once the last question is decided the level is over, and a pause has nothing left to hold.
    tap(pixelOf(*this, "left1/upper0"));
    press("pause");
    wait(1);
    EXPECT_FALSE(sees("pause panel") || sees("pause"));
    EXPECT_EQ(expectWin()["sections"].size(), 2u);
}

TEST_F(CardAlgebra, LeavingEarlyUploadsNothing) {
    beginWith(std::vector(2, question("linear", oneTapAway, {})));
    tapOn("left1/upper0");
    key(Key::Escape);
    waitForScene("Main");
    // Gives a late upload the time to arrive, so that the empty list means something.
    wait(15);
    EXPECT_TRUE(server.uploads().empty());
}

TEST_F(CardAlgebra, AFailedUploadIsToldAndDoneStillLeadsHome) {
    beginWith({question("linear", oneTapAway, {})});
    // Stopped only after the level has begun, so that the upload is what fails and not the
    // loading.
    server.stop();
    tapOn("left1/upper0");
    waitUntil([&] { return reads("could not be saved"); }, "the notice");
    wait(0.5f);
    picture("not-saved");
    press("done");
    waitForScene("Main");
}

TEST_F(CardAlgebra, UnplayableContentIsRefused) {
    // Each entry is tried as a level of its own. The 300 that is refused in a deck here plays on
    // the board in the test of stars and marks, and the good question before an empty one shows
    // that checking does not stop at the first.
    const std::vector<FractionQuestions> contents[] = {
        {},
        {question("linear", equation({{{box}}}, {{{999}}}), {})},
        {question("linear", equation({{{box}, {1}}}, {{{owl}}}), {})},
        {question("linear", oneTapAway, {300})},
        {question("linear", oneTapAway, {}), question("linear", {}, {})},
        // Laid out solved, on either side, with or without a deck.
        {question("linear", equation({{{box}}}, {{{fish}}}), {})},
        {question("fraction", equation({{{owl}}, {{fish}}}, {{{x}}}), {frog})},
        // Sizes that only a damaged document has.
        {question("fraction", equation(std::vector(3000, Term{{owl}}), {{{box}}}), {})},
        {question("fraction", equation({{std::vector(3000, owl)}}, {{{box}}}), {})},
        {question("linear", oneTapAway, std::vector(3000, owl))},
    };
    for (const auto& questions : contents)
        expectRefused(201, [&](Json& file) { at(file, "question_input/questions") = toJson(questions); });
}

TEST_F(CardAlgebra, ALevelWithoutQuestionsSaysSo) {
    server.alterLevel(201, [](Json& file) { at(file, "question_input/questions") = Json::parse("[]"); });
    open(201);
    waitForText("QUESTION NOT AVAILABLE SET QUESTION");
    picture("no-question");
}

// Starts from GameTest and not from CardAlgebra, since this visit goes through the tutorial, the
// loading and the dialogue before it reaches a board.
class FirstVisit : public GameTest {
protected:
    FirstVisit() : GameTest("zididubox") {}
};

TEST_F(FirstVisit, TheTutorialPlaysToItsEndAndLeadsToTheGame) {
    open(204);
    waitForScene("ZididuAnimations");
    wait(2);
    picture("tutorial-sides");
    wait(8);
    picture("tutorial-cards");
    // 13.1 seconds, and 0.4 for each of the four cards beside the box.
    wait(4.5f);
    EXPECT_FALSE(sees("next"));
    wait(0.7f);
    EXPECT_TRUE(canPress("next"));
    picturesAtEverySize("tutorial-end");
    press("replay");
    step(2);
    EXPECT_FALSE(sees("next"));
    // The button has just been seen to be gone, so this press has to wait for the second run to
    // end.
    press("next");
    waitForScene("zididubox");
    wait(1);
    picture("loading");
    wait(7);
    picture("dialogue");
    press("skip");
    wait(3);
    picturesAtEverySize("start");
    startLevel();
    wait(0.3f);
    picture("lid");
    awaitTurn(*this);
    wait(0.5f);
    picturesAtEverySize("play");
}

} // namespace
} // namespace tolvan::cardalgebra
