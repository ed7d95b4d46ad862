/*
 * Plays whole division levels through the screen and checks what the player sees, hears and
 * uploads. Most cases start from the same three sums, written into level 304 before it begins,
 * with the mode, the number of right answers to win and the lives chosen per case. They then build
 * answers through the bot's stack function, which waits for the stands and closes any help first.
 * The remaining cases cover refused content and the sample levels.
 */
#include "engine/base/format.h"
#include "engine/scene/screen.h"
#include "games/division/bot.h"
#include "games/game_test.h"

namespace tolvan::division {
namespace {

/// Three silent questions on stacks of tens and ones. The second has a note and no hint.
const char* const threeSums = R"({"time": {"total": 60},
    "content_report": [{"id": 1, "title": "Twelve"}, {"id": 3, "title": "Three"}],
    "sections": [
    {"id": 1, "question": "First", "audio_url": "", "mode": "addition", "answer": "12",
     "options": [{"id": 11, "display": "10", "value": "10"}, {"id": 12, "display": "1", "value": "1"}],
     "hint_structure": {"pages": [{"lines": ["One ten"], "audios": [""]}]}},
    {"id": 2, "question": "Second", "audio_url": "", "mode": "addition", "answer": "20",
     "options": [{"id": 21, "display": "10", "value": "10"}, {"id": 22, "display": "1", "value": "1"}],
     "post_submit_text": "Two tens"},
    {"id": 3, "question": "Third", "audio_url": "", "mode": "addition_roman_left", "answer": "III",
     "options": [{"id": 31, "display": "X", "value": "10"}, {"id": 32, "display": "I", "value": "1"}]}]})";

class Division : public GameTest {
protected:
    Division() : GameTest("division") {}

    // The right answers are {1, 2}, {2, 0} and {0, 3}, counting tens and then ones. Lives is a
    // float so that a case can pass a fraction.
    void beginThreeSums(const char* mode, float toWin = 2, float lives = 3) {
        server.alterLevel(304, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(threeSums));
            file.add("rules", Json::parse(R"({"base": "division", "limiter": {},
                "marks": {"speedy": {"time_limit": 10, "max_marks": 5}, "remaining_lives": 30},
                "end_screen": {"star_thresholds": {"two_star": 200, "three_star": 260}}})"));
            at(file, "rules/limiter").add("questions", toWin);
            at(file, "rules/limiter").add("lives", lives);
        });
        begin(304);
    }

    void answer(const std::vector<int>& blocks) {
        stack(*this, blocks);
        press("check");
    }

    // Each heart on screen is one life left, so this reads the lives from the picture and not from
    // the game's state.
    int hearts() const {
        int count = 0;
        for (const Seen& seen : look())
            count += seen.sprite == "ui/heart";
        return count;
    }
};

TEST_F(Division, AWinUploadsItsRecords) {
    beginThreeSums("practice");
    stack(*this, {1, 2});
    EXPECT_EQ(textOf("counter"), "0/2");
    wait(2.4f);
    press("check");
    waitForText("SPEEDY ANSWER + 3");
    EXPECT_TRUE(heard("game/right"));
    wait(0.3f);
    picture("division-right");

    // One ten and four ones make 14, which is wrong for 20 and costs one of the three hearts.
    answer({1, 4});
    EXPECT_EQ(textOf("answer"), "20") << "a wrong check reveals the answer";
    EXPECT_TRUE(heard("game/wrong"));
    stack(*this, {0, 3});
    EXPECT_EQ(hearts(), 2);
    // Ten seconds use up the whole speedy time limit, so the third answer is right but earns no
    // speedy marks.
    wait(10);
    press("check");
    waitForText("LIVES REMAINING BONUS + 60\nSPEEDY ANSWER BONUS + 3");
    const Json upload = expectWin();

    // 2 x 100, 2 hearts of 30, and 5 - 5 x 3 s / 10 s for the one speedy answer.
    const Json& attempt = upload["game_attempt_data"];
    // The score is 200 + 60 + 3 = 263, yet the third star is not given below: the stars leave the
    // speedy marks out and see only 260.
    EXPECT_EQ(textOf("win page/panel/result/score"), "263");
    picture("division-win");
    EXPECT_EQ(upload["game_id"].integer(), 304);
    EXPECT_EQ(attempt["passed"].boolean(), true);
    EXPECT_EQ(attempt["correct_count"].integer(), 2);
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 200);
    EXPECT_EQ(attempt["marks"]["remaining_lives"].integer(), 60);
    EXPECT_EQ(attempt["marks"]["speedy"].integer(), 3);
    EXPECT_EQ(attempt["star_count"].integer(), 2) << "260 does not pass 260";
    EXPECT_NEAR(attempt["time_spent"].number(), 20, 1.5);

    std::string sections;
    for (const Json& section : upload["sections"].items()) {
        const Json& data = section["section_attempt_data"];
        // The added quarter second lets a time just short of a whole second, such as 2.8, still be
        // written as 3.
        sections += format("{} {} {} {}s", section["id"].text(), data["passed"].text(),
                           data["marks"]["normal"].text(), truncate(data["time_spent"].number() + 0.25));
        for (const Json& item : section["items"].items())
            sections += format(" {}x{}", item["id"].text(), item["option_attempt_data"]["tap_count"].text());
        sections += "; ";
    }
    // A wrong question reports 0 seconds, and an option that was never tapped is still listed with
    // a count of 0.
    EXPECT_EQ(sections, "1 true 100 3s 11x1 12x2; 2 false 0 0s 21x1 22x4; 3 true 100 10s 31x0 32x3; ");
}

TEST_F(Division, TheLastHeartLosesAndItsAnswerStillGetsItsNote) {
    // 2.9 lives count as two, so the second wrong answer already ends the level.
    beginThreeSums("practice", 2, 2.9f);
    answer({0, 1});
    answer({0, 1});
    // The second question has a note, and it must appear even though its answer took the last
    // heart.
    waitForText("Two tens");
    wait(0.5f);
    picture("division-note");
    expectLoss();
    picture("division-loss");
    EXPECT_TRUE(reads("Twelve"));
    EXPECT_FALSE(reads("Third"));
}

TEST_F(Division, RunningOutOfQuestionsLoses) {
    // All three questions must be right here. The single ten given for 20 makes that impossible,
    // so the level is lost with two hearts left.
    beginThreeSums("practice", 3);
    answer({1, 2});
    answer({1, 0});
    answer({0, 3});
    expectLoss();
}

TEST_F(Division, AStackTakesTenBlocksAndGivesThemBack) {
    const Lifetime listener;
    int buzzes = 0;
    // The listener is added before the level starts, so a vibration at any point of the play is
    // counted.
    screen().onVibrate.add(listener, [&] { ++buzzes; });
    beginThreeSums("practice");
    // Ten ones fit. The eleventh tap adds nothing and gives the one vibration expected below.
    stack(*this, {0, 11});
    wait(1);
    EXPECT_EQ(textOf("answer"), "10");
    EXPECT_EQ(findAll("block").size(), 10u);
    EXPECT_EQ(buzzes, 1);
    picturesAtEverySize("division-stacks");
    EXPECT_TRUE(heard("division/tap") && heard("division/full"));

    const Rect stand = awaitStacks(*this)[1].rect;
    // Y grows downwards, so this point lies just above the stand, on the blocks, where a tap takes
    // one off. The eleventh tap finds the stack empty and must leave the answer at 0.
    for (int taps = 0; taps < 11; ++taps)
        tap({stand.centre().x, stand.min.y - 10});
    wait(0.5f);
    EXPECT_EQ(textOf("answer"), "0");
    EXPECT_FALSE(sees("block"));
    EXPECT_TRUE(heard("division/take_off"));
}

TEST_F(Division, TheCircleIsUpOnlyWhileTheAnswerHasText) {
    begin(303);
    const Rect stand = awaitStacks(*this)[0].rect;
    EXPECT_FALSE(sees("face"));
    tap(stand.centre());
    wait(0.5f);
    EXPECT_EQ(textOf("answer"), "X");
    // Taking off the only block leaves no text, so the circle must go away again.
    tap({stand.centre().x, stand.min.y - 10});
    wait(0.5f);
    EXPECT_FALSE(sees("face"));
}

TEST_F(Division, AQuestionIsCheckedOnceAndAdvancesOnce) {
    beginThreeSums("practice", 3);
    // Both places are remembered as pixels, so the later taps land there whatever the game is
    // showing or accepting at the time.
    const Vec2 ones = awaitStacks(*this)[1].rect.centre();
    const Vec2 check = find("check")->rect.centre();
    tap(check);
    EXPECT_EQ(hearts(), 3) << "nothing has been built yet";

    // Checked while the circle is still popping up, and then mended from the revealed answer.
    stack(*this, {1, 1});
    // 10 + 1 = 11 is wrong for 12. The ten rounds of taps that follow would mend it with one more
    // block, but the block count must stay at 2.
    tap(check);
    for (int tries = 0; tries < 10; ++tries) {
        tap(ones);
        tap(check);
    }
    EXPECT_EQ(findAll("block").size(), 2u);
    waitForText("Second");
    wait(8);
    // Nothing has been built for the second question, so this check must neither advance it nor
    // take a second heart.
    tap(check);
    EXPECT_EQ(textOf("question"), "Second");
    EXPECT_EQ(textOf("points"), "0");
    EXPECT_EQ(hearts(), 2);
}

TEST_F(Division, LearningExplainsAMistakeBeforeGoingOn) {
    beginThreeSums("learning", 3);
    answer({0, 1});
    waitForText("One ten");
    wait(3);
    picture("division-hint");
    // The hint has now been up for eight seconds, and the question must still not have changed.
    wait(5);
    EXPECT_EQ(textOf("question"), "First");
    // Stacking closes the hint first, so this wrong answer belongs to the second question. That
    // one has a note but no hint, and pressing ok leads straight to the third.
    answer({0, 1});
    EXPECT_EQ(textOf("question"), "Second");
    press("ok");
    waitForText("Third");
}

TEST_F(Division, NeitherAnIntroductionHintNorAPauseCostsSpeedyPoints) {
    beginThreeSums("introduction");
    waitForText("One ten");
    // Both this wait and the one under the pause are longer than the ten-second speedy limit. If
    // either counted, no speedy marks would be left.
    wait(12);
    stack(*this, {1, 2});
    press("pause");
    wait(12);
    press("resume");
    press("check");
    waitForText("SPEEDY ANSWER + 4");
}

TEST_F(Division, ThePauseHoldsTheVerdictTheNextQuestionAndTheSpeedyText) {
    beginThreeSums("practice", 3);
    answer({1, 2});
    press("pause");
    // The text is kept from just after the pause and compared ten seconds later, which shows that
    // its fade did not run on.
    const std::string speedy = textOf("speedy");
    EXPECT_TRUE(speedy.starts_with("SPEEDY ANSWER + ")) << speedy;
    wait(10);
    EXPECT_EQ(textOf("question"), "First");
    EXPECT_EQ(textOf("speedy"), speedy) << "the announcer's fade is held as well";
    EXPECT_TRUE(sees("verdict"));

    press("resume");
    waitForText("Second");
    EXPECT_EQ(textOf("speedy"), "");
    EXPECT_FALSE(sees("verdict"));
}

TEST_F(Division, TheNoteHoldsTheNextQuestionAcrossAPause) {
    beginThreeSums("practice", 3);
    answer({1, 2});
    // Two tens are right, so the note appears after a correct answer as well. Neither resuming nor
    // waiting may close it, only the ok button.
    answer({2, 0});
    wait(1);
    press("pause");
    press("resume");
    wait(5);
    EXPECT_EQ(textOf("question"), "Second");
    press("ok");
    waitForText("Third");
}

TEST_F(Division, EscapeAtTheWinningNoteKeepsTheResult) {
    beginThreeSums("practice");
    answer({1, 2});
    // This second right answer wins the level and opens its note. Leaving from there must still
    // end with exactly one upload.
    answer({2, 0});
    wait(1);
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Division, UnplayableContentIsRefused) {
    // Each entry replaces one key of content that is otherwise playable, so the refusal can only
    // come from that entry: a fractional total, no sections, or a question without options.
    for (const auto& [path, value] : {std::pair{"time", R"({"total": 1.5})"},
                                      {"sections", "[]"},
                                      {"sections", R"([{"id": 1, "question": "", "options": []}])"}}) {
        SCOPED_TRACE(value);
        expectRefused(304, [&](Json& file) {
            file.add("question_input", Json::parse(threeSums));
            at(file, "question_input").add(path, Json::parse(value));
        });
    }
}

TEST_F(Division, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
    // A flawless play never reaches the spare questions.
    for (const int id : server.levelIds("division")) {
        const Json level = server.levelDetails(id)["game_level_detail"];
        for (const Json& question : level["question_input"]["sections"].items())
            EXPECT_NO_THROW(solve(question)) << question["question"].text();
    }
}

TEST_F(Division, TheFirstLevelCanStillBeWonAfterThreeWrongAnswers) {
    const Json sections = begin(301)["question_input"]["sections"];
    for (std::size_t index = 0; index < sections.size() && !ended(); ++index) {
        std::vector<int> blocks = solve(sections[index]);
        // One block too many.
        blocks.back() += index < 3;
        stack(*this, blocks);
        press("check");
    }
    expectWin();
}

} // namespace
} // namespace tolvan::division
