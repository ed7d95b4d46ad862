/*
 * Plays purchasing levels and checks the marks, records, reports and pages that follow from the
 * answers. The fixture replaces level 1301 with plain numbered questions according to a plan,
 * begins it and keeps its sections, from which answers are then given in order. Tests put waits,
 * pauses and extra taps between answers to check that the clock and the input are open only when
 * they should be. Other tests play the sample levels for difficulty, layout and refused content.
 */
#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "games/game_test.h"
#include "games/purchasing/bot.h"
#include "services/sound_manager.h"
#include "support/map_play.h"

namespace tolvan::purchasing {
namespace {

/// Question n is silent, has the id n and the options 10n + 1 and up, of which the second is right.
Json plainQuestion(int number, int optionCount) {
    // The unknown mode is deliberate: such a question must still be playable, whereas one without
    // any mode is refused.
    Json question = Json::parse(R"({"question": "How much?", "audio_url": "", "mode": "unheard of",
        "hint_structure": {"pages": [{"lines": ["Add"]}]}, "options": []})");
    question.add("id", number);
    question.add("title", format(R"({} \times 5)", number));
    for (int place = 1; place <= optionCount; ++place) {
        // The other options leave "correct" out instead of setting it to false, so a missing flag
        // has to count as wrong.
        Json option = Json::parse(place == 2 ? R"({"correct": true})" : "{}");
        option.add("id", 10 * number + place);
        option.add("answer", format("₹{}", place));
        at(question, "options").push(option);
    }
    return question;
}

class Purchasing : public GameTest {
protected:
    Purchasing() : GameTest("purchasing") {}

    // Tests name only the fields they change and leave the rest at these defaults, which allow a
    // win only with all three answers right.
    struct Plan {
        const char* mode = "practice";
        /// The number of options of each question.
        std::vector<int> options{3, 3, 3};
        int toWin = 3;
        int seconds = 100;
    };

    void beginPlain(const Plan& plan) {
        server.alterLevel(1301, [&](Json& file) {
            file.add("practice_mode", plan.mode);
            Json& sections = at(file, "question_input/sections") = Json::array();
            for (const int count : plan.options)
                sections.push(plainQuestion(static_cast<int>(sections.size()) + 1, count));
            // The ids are those of questions: the first is reported under "Totals" and the third
            // under "Change". The second has no entry.
            at(file, "question_input")
                .add("content_report", Json::parse(R"([{"id": 1, "title": "Totals", "sub_title": "Add"},
                                                       {"id": 3, "title": "Change", "sub_title": "Take"}])"));
            at(file, "rules/limiter/questions") = plan.toWin;
            at(file, "rules/limiter/time/per_game") = plan.seconds;
            at(file, "rules/end_screen/star_thresholds") =
                Json::parse(R"({"two_star": 500, "three_star": 900})");
        });
        sections_ = begin(1301)["question_input"]["sections"];
        // A test may begin several levels in a row, and answers have to start again at the first
        // question.
        asked_ = 0;
    }

    /// Answers the next questions as soon as they open: "+" rightly and "-" wrongly.
    void give(std::string_view answers) {
        for (const char sign : answers)
            answer(*this, sections_[asked_++], sign == '+');
    }

    void awaitQuestion() {
        playUntil([this] { return canPress("answer 1"); }, "a question");
    }

    bool inFront(int question) const {
        const std::optional<Seen> icon = find(format("small icon {}", question));
        // The icon counts as being in front when its centre is less than one pixel from the
        // marker's. An icon that is not on screen is simply not in front.
        return icon && std::abs(icon->rect.centre().x - find("modes/front")->rect.centre().x) < 1;
    }

private:
    Json sections_;
    std::size_t asked_ = 0;
};

TEST_F(Purchasing, AWinUploadsItsRecords) {
    beginPlain({.options = {3, 3, 3, 3, 3}});
    awaitQuestion();
    EXPECT_EQ(textOf("price"), R"(1 \times 5)");
    wait(4.5f);
    give("++");
    EXPECT_TRUE(reads("STREAK  x2") && heard("purchasing/till"));
    // A second tap right after the answer must change nothing; the record of question 2 below
    // still names option 22.
    tap(find("answer 1")->rect.centre());
    give("-");
    awaitQuestion();
    wait(2);
    give("+");
    waitForText("STREAKS BONUS + 40\nTIME REMAINING BONUS + 186");
    wait(0.5f);
    picture("bonus");
    Json upload = expectWin();

    // 3 x 100, 20 for each answer of the longest streak, and 2 for each of 93 seconds.
    EXPECT_EQ(textOf("win page/panel/result/score"), "526");
    const Json& attempt = upload["game_attempt_data"];
    const auto mark = [&](const char* kind) { return attempt["marks"][kind].integer(); };
    EXPECT_EQ(std::tuple(mark("normal"), mark("consistency"), mark("remaining_time")),
              std::tuple(300, 40, 186));
    // The two waits make up 6.5 seconds and the steps in between the rest. The 93 whole seconds
    // left out of 100 give the bonus of 186.
    EXPECT_NEAR(attempt["time_spent"].number(), 6.7, 0.2);
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["correct_count"].integer(), 3);
    EXPECT_EQ(attempt["passed"].boolean(), true);

    std::string records;
    for (const Json& section : upload["sections"].items()) {
        const Json& data = section["section_attempt_data"];
        records += format("{} {} {} {} {}s; ", section["id"].print(), section["attempted_option"].print(),
                          data["passed"].print(), data["marks"]["normal"].print(),
                          truncate(data["time_spent"].number()));
    }
    // Per question: id, option, passed, marks and whole seconds. The wrong answer is option 31,
    // the first of question 3. The fifth question has no record, since the third right answer
    // ended the level.
    EXPECT_EQ(records, "1 12 true 100 4s; 2 22 true 100 0s; 3 31 false 0 0s; 4 42 true 100 2s; ");
}

TEST_F(Purchasing, TheGameOverPageLeadsToTheOlderReport) {
    scene().load("Main");
    waitForMap(*this);
    press("start");
    beginPlain({.options = {3, 3, 3, 3}});
    give("++-+");
    waitForText("GOOD JOB");
    EXPECT_FALSE(canPress("next")) << "the report needs the stars and the server's answer";
    expectWin();
    wait(0.3f);
    picturesAtEverySize("game-over");
    const std::string score = textOf("win page/panel/result/score");
    press("next");
    wait(4);
    picturesAtEverySize("older-report");
    EXPECT_TRUE(reads("High Score : " + score) && reads("Market Morning"));
    EXPECT_TRUE(sees("star 2") && !sees("star 3"));
    EXPECT_EQ(textOf("current") + textOf("coming") + textOf("hike"), "12+1");
    // Compared with a tolerance because the angle is a computed fraction.
    EXPECT_NEAR(scene().canvas().child("report/panel/list/content/difficulty/gauge/needle").angle(), -36,
                0.1);

    for (const auto& [block, words] :
         {std::pair{"difficulty", "Each level"}, {"proficiency", "Your grade"}}) {
        press(block);
        wait(0.5f);
        picture(block);
        EXPECT_TRUE(reads(words));
        press("explanation");
        EXPECT_FALSE(reads(words));
    }

    // The drag starts on a block that opens an explanation when tapped, so this scroll would open
    // it if the release were taken for a tap.
    drag(find("proficiency")->rect.centre(), {270, 100});
    wait(1);
    EXPECT_FALSE(sees("explanation")) << "scrolling is no tap";
    // The third question was the wrong one, so "Change" has 0 of 1 right while "Totals" has 1 of
    // 1.
    EXPECT_TRUE(reads("Totals") && reads("1 of 1 correct") && reads("Change") && reads("0 of 1 correct"));
    picture("older-report-end");
    press("yes");
    waitForText("Thank you!");

    press("replay");
    step(2);
    startLevel();
    for (int question = 0; question < 3; ++question) {
        awaitQuestion();
        press("answer 2");
    }
    expectWin();
    press("next");
    wait(4);
    picture("older-report-again");
    press("done");
    waitForScene("Main");
    // The replay earns 300 for the answers, 60 for the streak and at most 200 for the time. That
    // is more than 500 and less than 900, so two stars are stored.
    EXPECT_EQ(std::pair(settings().getInt("Id0"), settings().getInt("Star0")), std::pair(1301, 2));
}

TEST_F(Purchasing, TheOlderReportOpensWithoutTheServersAnswer) {
    beginPlain({.toWin = 1});
    give("+");
    // Stopped after the winning answer and before the report. The report must still open with the
    // stars, but without the two blocks.
    server.stop();
    press("next");
    wait(3);
    picture("older-report-unsaved");
    EXPECT_TRUE(reads("Your result could not be saved.") && sees("star 1") && canPress("done"));
    EXPECT_FALSE(sees("difficulty") || sees("proficiency"));
}

// One right answer out of three cannot reach the win count of 3, so the level is lost when the
// questions run out and not by the clock.
TEST_F(Purchasing, RunningOutOfQuestionsLeadsToTheFailPage) {
    beginPlain({.mode = "learning"});
    give("+-");
    waitForText("Add");
    EXPECT_TRUE(sees("lock") && heard("ui/hint_open"));
    // Pausing while the hint is open must not block the way to the next question, which is
    // answered right after.
    press("pause");
    press("resume");
    give("-");
    waitFor("skip");
    EXPECT_FALSE(reads("Add")) << "no hint after the last question";
    EXPECT_FALSE(canPress("replay"));
    wait(2);
    picture("fail-dialogue");
    expectLoss();
    picturesAtEverySize("failed");
    // Only the one right answer counts. The time left, most of the 100 seconds, earns nothing in a
    // loss.
    EXPECT_EQ(textOf("loss page/panel/result/score"), "100");
    EXPECT_EQ(find("star 1")->sprite, "ui/star_empty");

    press("replay");
    step(2);
    startLevel();
    for (int question = 0; question < 3; ++question) {
        awaitQuestion();
        press("answer 1");
    }
    expectLoss();
    press("menu");
    waitForScene("Main");
    wait(1);
    EXPECT_FALSE(SoundManager::Instance->m_loopedaudiosource->isPlaying()) << "the sad tune stays behind";
}

TEST_F(Purchasing, PauseStopsTheClockAndNothingOpensAfterTheTimeOut) {
    beginPlain({.toWin = 2, .seconds = 5});
    give("+");
    tap(find("pause")->rect.centre());
    // Twice the whole time limit, so a clock that ran on during the pause would have ended the
    // level.
    wait(10);
    press("resume");
    // Resume must not reopen a question whose answer has already been given; the next one has to
    // open first.
    EXPECT_FALSE(canPress("answer 2")) << "the question has been answered";
    awaitQuestion();
    press("pause");
    wait(10);
    press("resume");
    wait(3);
    EXPECT_TRUE(canPress("answer 2"));

    // The place is noted while the button can still be found, so the tap after the time-out does
    // not depend on finding it.
    const Vec2 pause = find("pause")->rect.centre();
    waitUntil([this] { return ended(); }, "the time-out", 3);
    EXPECT_TRUE(heard("ui/timer_blink"));
    tap(pause);
    EXPECT_FALSE(sees("resume"));
    tap(find("answer 2")->rect.centre());
    expectLoss();
    // The tap on a right option after the time-out adds nothing to the 100 of the first answer.
    EXPECT_EQ(textOf("loss page/panel/result/score"), "100");
}

TEST_F(Purchasing, InstantAnswersKeepTheCardsAndIconsInStep) {
    for (const std::size_t count : {3, 11}) {
        // Gives count questions with two options each. The win count of 20 is out of reach, so
        // right answers cannot end the level early.
        beginPlain({.options = std::vector(count, 2), .toWin = 20});
        for (int question = 2; question <= static_cast<int>(count); ++question) {
            // The answer goes to the question before this number, and the loop then checks that
            // this one has come to the front. The last question is left unanswered, so it must
            // still be in front after the wait.
            give(question % 3 == 0 ? "-" : "+");
            awaitQuestion();
            EXPECT_TRUE(inFront(question) && !inFront(question - 1)) << question;
            // A second price would mean that the previous card is still there when the next
            // question takes answers.
            EXPECT_EQ(findAll("price").size(), 1u);
        }
        wait(4);
        EXPECT_TRUE(inFront(static_cast<int>(count)));
        EXPECT_EQ(textOf("price"), format(R"({} \times 5)", count));
    }
}

TEST_F(Purchasing, EveryOptionGetsAButton) {
    // Two is the least that still has the right option, which is the second one. Nine shows that
    // the buttons keep a height of at least 60 when there are many.
    const std::vector options{2, 9, 5};
    beginPlain({.options = options});
    for (const int count : options) {
        awaitQuestion();
        EXPECT_TRUE(canPress(format("answer {}", count)) && !sees(format("answer {}", count + 1)));
        EXPECT_GE(find("answer 1")->rect.height(), 60);
        picture(format("options-{}", count));
        give("+");
    }
}

TEST_F(Purchasing, AnIntroductionHintHoldsTheAnswersAndTheClock) {
    beginPlain({.mode = "introduction", .toWin = 0, .seconds = 2});
    waitForText("Add");
    press("pause");
    press("resume");
    // Longer than the 2 seconds of the level, so a clock running behind the hint would have ended
    // it.
    wait(5);
    EXPECT_FALSE(ended() || canPress("answer 1"));
    give("-");
    // With a win count of 0 even a wrong answer wins, and no correct answer is counted.
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 0) << "none was needed";
}

TEST_F(Purchasing, UnplayableContentIsRefused) {
    expectRefused(1301, [](Json& file) { at(file, "question_input/sections") = Json::array(); });
    expectRefused(1302, [](Json& file) { at(file, "question_input/sections/1/id") = "2"; });
    // The flag must be a boolean, so the number 1 is refused, just as the id given as a string is
    // above.
    expectRefused(1303,
                  [](Json& file) { at(file, "question_input/sections/2/options/0").add("correct", 1); });
    expectRefused(1304, [](Json& file) { at(file, "question_input/sections/0").remove("mode"); });
}

TEST_F(Purchasing, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Purchasing, TheFirstLevelCanStillBeWonAfterThreeWrongAnswers) {
    const Json sections = begin(1301)["question_input"]["sections"];
    for (std::size_t index = 0; index < sections.size() && !ended(); ++index)
        answer(*this, sections[index], index >= 3);
    expectWin();
}

TEST_F(Purchasing, TheSampleLevelFitsEveryScreen) {
    // Opens the level without starting it, so the dialogue and the instruction pages can be
    // pictured first.
    const Json sections = open(1302)["question_input"]["sections"];
    skipDialogue();
    pictureInstructionPages();
    startLevel();
    wait(1.2f);
    picture("parade");
    wait(2.5f);
    picture("speaking");
    answer(*this, sections[0]);
    answer(*this, sections[1]);
    wait(0.5f);
    picture("right");
    awaitQuestion();
    picturesAtEverySize("asking");
    // The question, the card and the answers must lie one below the other without overlapping.
    EXPECT_GT(find("card")->rect.min.y, find("question card")->rect.max.y);
    EXPECT_LT(find("card")->rect.max.y, find("answer 1")->rect.min.y);
    answer(*this, sections[2], false);
    wait(0.4f);
    picture("wrong");
    wait(14);
    picture("hint");
}

} // namespace
} // namespace tolvan::purchasing
