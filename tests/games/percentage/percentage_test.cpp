/*
 * Plays percentage levels through the screen and checks what is shown, heard and uploaded. The
 * fixture rewrites level 403 into three short questions with chosen mode, lives, time and win
 * count, and has to do so before the level begins. Tests then wait for a round, tap keys and
 * submit, often with pauses or waits placed around the moment under test. The sample levels are
 * also played, to show that they can be won, fit the screen and are refused once broken.
 */
#include "frame/hints/hint_controller.h"
#include "games/game_test.h"
#include "games/percentage/bot.h"
#include "games/percentage/keypad_parts.h"
#include "games/percentage/results.h"

namespace tolvan::percentage {
namespace {

// The second question has no mode and no tips and its hint is null, so it covers filling from the
// right and a round without a tips panel.
const char* const threeQuestions = R"({"sections": [
    {"id": 1, "question": "First", "audio_url": "", "answer": "456", "mode": "left", "tips": ["A", "B"],
     "numpad": ["4", "5", "6"], "hint_structure": {"pages": [{"lines": ["Count on"]}]}},
    {"id": 2, "question": "Second", "audio_url": "", "answer": "45", "hint_structure": null, "numpad": ["4", "5", "6"]},
    {"id": 3, "question": "Third", "audio_url": "", "answer": "6", "mode": "left", "numpad": ["5", "6"]}]})";

class Percentage : public GameTest {
protected:
    Percentage() : GameTest("percentage") {}

    /// Speedy points fall by one every four seconds.
    void beginThree(const char* mode, int lives, int seconds = 30, bool voiced = false, int toWin = 5) {
        server.alterLevel(403, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(threeQuestions));
            file.add("rules", Json::parse(R"({"base": "percentage", "limiter": {"time": {}},
                "marks": {"speedy": {"time_limit": 20, "max_marks": 5}},
                "end_screen": {"star_thresholds": {"two_star": 250, "three_star": 400}}})"));
            // These paths lead into the rules added just above, so that step has to come first.
            at(file, "rules/limiter").add("lives", lives);
            at(file, "rules/limiter").add("questions", toWin);
            at(file, "rules/limiter/time").add("per_question", seconds);
            if (voiced)
                at(file, "question_input/sections/0").remove("audio_url");
        });
        begin(403);
    }

    // Taps the keys exactly as given. For a question that fills from the right the caller spells
    // the answer backwards, such as "54" for 45.
    void answer(int round, std::string_view keys) {
        awaitRound(*this, round);
        tapKeys(*this, keys);
        press("submit");
    }

    /// The slots from the left, with _ for an empty one.
    std::string slots() const {
        std::string text;
        for (const Object* slot :
             scene().canvas().child("game/stage/vault/chest/lock/answer/row").children()) {
            const std::string character = slot->get<PercentageAnswer>().text();
            text += character.empty() ? "_" : character;
        }
        return text;
    }
};

// With 10 points over 4 seconds, 7.5 are left after one second and 2.5 after three, which round to
// the even 8 and 2. A quarter of 10.9 would be 2.725 and round to 3, so the expected 2 needs the
// fraction cut off first. At the limit the bonus is 0, while past it, or with a limit of 0, there
// is none at all.
TEST(PercentageRules, SpeedyPointsRoundToEvenAndSlotsShrink) {
    EXPECT_EQ(speedyBonus({4, 10}, 1), 8);
    EXPECT_EQ(speedyBonus({4, 10.9f}, 3), 2);
    EXPECT_EQ(speedyBonus({4, 10}, 4), 0);
    EXPECT_EQ(speedyBonus({4, 10}, 4.1f), std::nullopt);
    EXPECT_EQ(speedyBonus({0, 10}, 0), std::nullopt);
    EXPECT_EQ(std::tuple(slotSize(7), slotSize(8), slotSize(10), slotSize(11)), std::tuple(100, 70, 70, 55));
}

// The win count stays at 5, more than the three questions, so this win comes from having lives
// left when the questions run out.
TEST_F(Percentage, SurvivingWinsAndUploadsEveryAnswerUnderPairs) {
    beginThree("practice", 3);
    awaitRound(*this, 1);
    // awaitRound has already waited 2 seconds, so about 5 have passed. Of 5 speedy points over 20
    // seconds some 3.7 are left, which round to 4.
    wait(3);
    tapKeys(*this, "456");
    press("submit");
    waitForText("SPEEDY ANSWER + 4");
    awaitRound(*this, 2);
    // Goes past the 20 seconds of the speedy bonus but stays within the 30 of the question, so the
    // answer earns 100 and no extra.
    wait(20.5f);
    tapKeys(*this, "54");
    press("submit");
    awaitRound(*this, 3);
    wait(0.5f);
    tapKeys(*this, "5");
    press("submit");
    EXPECT_TRUE(ended()) << "leaving during the correction must not lose the win";
    waitForText("SPEEDY ANSWER BONUS + 4\nLIVE REMAINING BONUS + 100");
    EXPECT_EQ(textOf("score/points"), "200");
    const Json upload = expectWin();

    // Two right answers give 200, speed gives 4 and the lives left give 100. The sum of 304 lies
    // between the thresholds 250 and 400, hence two stars.
    EXPECT_EQ(textOf("win page/panel/result/score"), "304");
    picture("percentage-win");
    const Json& attempt = upload["game_attempt_data"];
    const auto marks = [](const Json& record) {
        return std::pair(record["marks"]["normal"].integer().value(),
                         record["marks"]["speedy"].integer().value());
    };
    EXPECT_EQ(marks(attempt), std::pair(200, 4));
    EXPECT_EQ(attempt["marks"]["remaining_lives"].integer(), 100);
    EXPECT_EQ(attempt["correct_count"].integer(), 2);
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    // The total is the sum of the whole seconds recorded for each answer, so it can be compared
    // exactly.
    EXPECT_EQ(attempt["time_spent"].number(), 5 + 21 + 1);
    EXPECT_EQ(attempt["passed"].boolean(), true);

    // In order: id, input, passed, normal and speedy marks, seconds. The second input reads "45"
    // although it was tapped as 5, 4, because the upload holds the slots from the left.
    const std::tuple<int, std::string, bool, std::pair<int, int>, int> expected[] = {
        {1, "456", true, {100, 4}, 5}, {2, "45", true, {100, 0}, 21}, {3, "5", false, {0, 0}, 1}};
    ASSERT_EQ(upload["pairs"].size(), 3u);
    for (int index = 0; index < 3; ++index) {
        const Json& record = upload["pairs"][index]["section_attempt_data"];
        EXPECT_EQ(std::tuple(upload["pairs"][index]["id"].integer(), record["user_input"].string(),
                             record["passed"].boolean(), marks(record), record["time_spent"].number()),
                  expected[index]);
    }
}

TEST_F(Percentage, KeysFillSlotsInTheQuestionsDirection) {
    beginThree("practice", 3);
    awaitRound(*this, 1);
    EXPECT_EQ(textOf("tips"), "A\nB");
    tapKeys(*this, "5");
    press("backspace");
    EXPECT_EQ(slots(), "5__") << "the first press clears the empty slot under the cursor";
    press("backspace");
    EXPECT_EQ(slots(), "___");
    // There are three slots for four keys. Once they hold 455, the 6 replaces the last one.
    tapKeys(*this, "4556");
    EXPECT_EQ(slots(), "456");
    EXPECT_TRUE(heard("percentage/key"));
    press("submit");

    awaitRound(*this, 2);
    EXPECT_FALSE(sees("tips panel"));
    tapKeys(*this, "5");
    EXPECT_EQ(slots(), "_5");
    // The 6 fills the left slot to give 65, and the 4 then replaces it, as the cursor stays on the
    // last slot filled.
    tapKeys(*this, "64");
    EXPECT_EQ(slots(), "45");
}

// The first and third answers are wrong and take both lives. Having no questions left must not
// turn that into a win.
TEST_F(Percentage, AMistakeIsCorrectedAndTheLastLifeLosesEvenOnTheLastQuestion) {
    beginThree("learning", 2);
    answer(1, "44");
    wait(3.8f);
    EXPECT_EQ(textOf("tips"), "Correct answer was 456");
    EXPECT_FALSE(canPress("submit"));
    waitForText("Count on");
    wait(3);
    picture("percentage-hint");
    // The next round may not start behind the open hint, however long it is read.
    EXPECT_TRUE(reads("Round 1/"));
    answer(2, "54");
    answer(3, "5");
    expectLoss();
    picture("percentage-loss");
}

// A win count of 1 is reached by the first answer even though it is wrong. Escape then leaves
// while the correction is showing, and exactly one result must have been uploaded.
TEST_F(Percentage, LeavingDuringTheCorrectionOfAWinningAnswerKeepsTheResult) {
    beginThree("learning", 3, 30, false, 1);
    answer(1, "44");
    wait(1);
    picture("percentage-correction");
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Percentage, TheCountdownWaitsForHintAndPauseAndThenSubmits) {
    beginThree("introduction", 3, 5);
    waitForText("Count on");
    press("pause");
    press("resume");
    // Longer than the 5 seconds allowed for the question, so a countdown running behind the hint
    // would have submitted by now.
    wait(6);
    EXPECT_FALSE(sees("countdown"));
    closeHelp();
    waitForText("4 SECONDS LEFT");
    tapKeys(*this, "456");
    waitForText("0 SECONDS LEFT");
    // Pauses with the answer typed but not yet submitted. The points must stay at 0 through the
    // pause and reach 100 soon after it, without a tap on submit.
    press("pause");
    wait(5);
    EXPECT_EQ(textOf("score/points"), "0");
    press("resume");
    wait(0.5f);
    EXPECT_EQ(textOf("score/points"), "100");

    press("pause");
    wait(10);
    press("resume");
    waitForText("4 SECONDS LEFT");
    // Nothing is typed in the second round, so running out of time submits it as a wrong answer.
    waitForText("Correct answer was 45");
}

TEST_F(Percentage, ASubmitDuringTheVoiceCancelsTipsHintAndCountdown) {
    beginThree("introduction", 3, 2, true);
    waitUntil([&] { return canPress("submit"); }, "the keypad");
    tap(find("submit")->rect.centre());
    // Outlasts the 2 seconds of the question, so a countdown, tip or hint left over from the
    // cancelled opening would have shown up.
    wait(3.9f);
    EXPECT_EQ(textOf("tips"), "Correct answer was 456");
    EXPECT_FALSE(sees("countdown"));
    EXPECT_FALSE(hints().isOpen());
    waitForText("Second");
}

// Each level is broken in one way: no questions, a question without keys, and a question without
// an answer.
TEST_F(Percentage, UnplayableContentIsRefused) {
    expectRefused(401, [](Json& file) { at(file, "question_input/sections") = Json::array(); });
    expectRefused(402, [](Json& file) { at(file, "question_input/sections/1").remove("numpad"); });
    expectRefused(403, [](Json& file) { at(file, "question_input/sections/2").remove("answer"); });
}

TEST_F(Percentage, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Percentage, TheFirstLevelCanStillBeWonAfterThreeWrongAnswers) {
    const Json sections = begin(401)["question_input"]["sections"];
    for (std::size_t index = 0; index < sections.size(); ++index) {
        // The keys are tapped unreversed below, which is right only for questions that fill from
        // the left.
        ASSERT_EQ(sections[index]["mode"].string(), "left");
        awaitRound(*this, static_cast<int>(index) + 1);
        std::string keys = sections[index]["answer"].string();
        // One digit off.
        if (index < 3)
            keys.front() = keys.front() == '9' ? '8' : '9';
        tapKeys(*this, keys);
        press("submit");
    }
    expectWin();
}

TEST_F(Percentage, TheLongestSampleAnswerFitsEveryScreen) {
    server.alterLevel(403, [](Json& file) {
        Json& sections = at(file, "question_input/sections");
        // Puts the last question first, so its long answer is reached without playing the others.
        sections.items().front() = sections.items().back();
    });
    begin(403);
    awaitRound(*this, 1);
    wait(2);
    // Stops short of the full 0.125=12.5%, so the pictures show filled and empty slots together
    // and the submit below is wrong.
    tapKeys(*this, "0.125=12");
    wait(0.5f);
    picturesAtEverySize("typing");
    EXPECT_GT(find("tips panel/note").value().rect.min.y, find("question card").value().rect.max.y);
    press("submit");
    wait(1);
    picture("wrong");
    EXPECT_EQ(textOf("tips"), "Correct answer was 0.125=12.5%");
}

} // namespace
} // namespace tolvan::percentage
