/*
 * Plays diction levels through the test harness and compares the verdicts, the clock, the boat and
 * the uploaded records with figures worked out by hand. Most tests put three known sentences into
 * level 703, and the fixture counts the turns so that it knows which button is right. That count
 * goes up with each answer and not with stray taps, so it stays in step only while every answer
 * judges one sentence and no stray tap is accepted.
 */
#include "engine/base/format.h"
#include "frame/report/graph_controller.h"
#include "games/diction/bot.h"
#include "games/game_test.h"

namespace tolvan::diction {
namespace {

/// Valid; in error; and in error because it has no answer.
const char* const threeSentences = R"({"correct_count": 3, "time": {"total": 60, "hint": 0},
    "content_report": [{"id": 7, "title": "Sums", "sub_title": ""}, {"id": 8, "title": "Halves", "sub_title": ""}],
    "sections": [
    {"id": 7, "question": "1 + 1 = 2", "answer": true, "hint": {"question": "1 + 1 = 2", "solution": "Count on"}},
    {"id": 8, "question": "Half of 8 is 3", "answer": false,
     "hint": {"question": "Half of 8 is 4", "solution": "Divide by 2"}},
    {"id": 9, "question": "7 is even", "audio_url": ""}]})";

class Diction : public GameTest {
protected:
    Diction() : GameTest("diction") {}

    // The level is won by one right judgement more than the number of questions: with 3 it takes
    // four, and with 0 the first one wins.
    void beginThreeSentences(const char* mode, int questions, int seconds = 60) {
        server.alterLevel(703, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(threeSentences));
            file.add("rules", Json::parse(R"({"base": "diction", "limiter": {"time": {}},
                "marks": {"normal": {"attempt": 10}, "consistency_bonus": 7, "remaining_time": 2},
                "end_screen": {"star_thresholds": {"two_star": 150, "three_star": 200}}})"));
            at(file, "rules/limiter").add("questions", questions);
            at(file, "rules/limiter/time").add("per_game", seconds);
        });
        begin(703);
    }

    /// Judges the sentence whose turn it is, rightly or wrongly.
    void answer(bool rightly, float seconds = 0) { judge(*this, (turn_++ % 3 == 0) == rightly, seconds); }

    // Taps without waiting for the buttons to open, to show that a judgement is not accepted at
    // that moment. Both buttons must be on the screen.
    void tapBoth() {
        for (const char* button : {"buttons/valid", "buttons/error"})
            tap(find(button).value().rect.centre());
    }

    float boatX() const { return find("boat/hull/planks").value().rect.centre().x; }

private:
    int turn_ = 0;
};

TEST_F(Diction, AWinUploadsItsRecords) {
    beginThreeSentences("learning", 3);
    answer(true, 2);
    EXPECT_TRUE(heard("diction/stroke"));
    answer(true, 1);
    // In the learning mode a right judgement of a faulty sentence replaces its text with the
    // wording from its hint.
    EXPECT_EQ(textOf("sentence/text"), "Half of 8 is 4");
    EXPECT_FALSE(reads("CONSISTENCY"));
    answer(true, 3);
    EXPECT_EQ(textOf("sentence/text"), "7 is even") << "it has no corrected wording";
    // The fourth turn is the first sentence again, which is valid, so this slip ends a streak of
    // three.
    answer(false, 1.5f);
    EXPECT_TRUE(heard("diction/drift_back"));
    EXPECT_EQ(textOf("score/points"), "30");
    EXPECT_EQ(textOf("bonus"), "CONSISTENCY BONUS +3");
    EXPECT_FALSE(ended()) << "it takes more than three right judgements";
    answer(true, 2);
    EXPECT_TRUE(ended());

    // The clock has run for 9.5 s and a few frames, so 50 whole seconds are left.
    waitForText("CONSISTENCY BONUS + 21\nTIME REMAINING BONUS + 100");
    waitFor("fleet/sailing boat/sails");
    EXPECT_TRUE(heard("diction/fleet"));
    const Json upload = expectWin();
    // 4 x 10 for the right judgements, 3 x 7 for the streak and 2 x 50 for the seconds make 161,
    // which lies between the star thresholds of 150 and 200.
    EXPECT_EQ(textOf("win page/panel/result/score"), "161");

    const Json& attempt = upload["game_attempt_data"];
    EXPECT_NEAR(attempt["time_spent"].number(), 9.6, 0.15);
    EXPECT_EQ(attempt["passed"].boolean(), true);
    EXPECT_EQ(attempt["correct_count"].integer(), 4);
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 40);
    EXPECT_EQ(attempt["marks"]["consistency"].integer(), 21);
    EXPECT_EQ(attempt["marks"]["remaining_time"].integer(), 100);

    // The id, whole seconds, whether it passed, and the marks.
    std::vector<std::vector<int>> records;
    for (const Json& section : upload["sections"].items()) {
        const Json& data = section["section_attempt_data"];
        // Cutting the time to whole seconds drops the few frames that each judgement takes on top
        // of the thinking time.
        records.push_back({*section["id"].integer(), truncate(data["time_spent"].number()),
                           *data["passed"].boolean(), *data["marks"]["normal"].integer()});
    }
    const decltype(records) expected{
        {7, 2, 1, 10}, {8, 1, 1, 10}, {9, 3, 1, 10}, {7, 1, 0, 0}, {8, 2, 1, 10}};
    EXPECT_EQ(records, expected);
    EXPECT_EQ(report().lstStatus, (std::vector{true, true, true, false, true}));
    ASSERT_EQ(report().m_CL.size(), 2u) << "the third sentence has no row";
    // The first sentence was judged twice, rightly on turn 0 and wrongly on turn 3.
    EXPECT_EQ(report().m_CL[0].Attempt, 2);
    EXPECT_EQ(report().m_CL[0].Right_Attempt, 1);
}

TEST_F(Diction, RunningOutOfTimeLoses) {
    beginThreeSentences("practice", 1, 5);
    answer(true, 3);
    awaitSentence(*this);
    // The clock has run for 3 + 1.8 = 4.8 of its 5 seconds, as the wait between the two sentences
    // does not count. The next 0.4 s take it past the limit.
    wait(1.8f);
    EXPECT_FALSE(ended());
    wait(0.4f);
    EXPECT_TRUE(ended());
    // Taps after the end must not add a verdict to the one that is there.
    tapBoth();
    expectLoss();
    picture("loss");
    EXPECT_EQ(report().lstStatus.size(), 1u);
}

TEST_F(Diction, AfterAMistakeNothingIsJudgedUntilTheNextSentenceIsRead) {
    beginThreeSentences("learning", 5);
    answer(false);
    // Both buttons are tapped again and again until the next sentence appears. The loop also stops
    // if a stray tap is judged, and the comparison at the end then fails.
    while (textOf("sentence/text") != "Half of 8 is 3" && report().lstStatus.size() == 1) {
        EXPECT_FALSE(reads("Count on")) << "tips are for the practice mode";
        tapBoth();
    }
    answer(true);
    EXPECT_EQ(report().lstStatus, (std::vector{false, true}));
}

TEST_F(Diction, PauseStopsTheClockAndResumeOpensNothing) {
    beginThreeSentences("practice", 5, 5);
    answer(true);
    // The pause falls between two sentences, while the buttons are closed. Resuming must leave
    // them closed, so the taps that follow add no verdict.
    press("pause");
    press("resume");
    wait(0.3f);
    tapBoth();
    EXPECT_EQ(report().lstStatus.size(), 1u);

    awaitSentence(*this);
    press("pause");
    // Ten seconds are twice the length of the game, so a clock that ran on would end it.
    wait(10);
    EXPECT_FALSE(sees("moon clock/lock")) << "the padlock speaks only of a tip";
    press("resume");
    answer(true);
    // This pause comes right after a judgement, and the next sentence must not appear until the
    // level is resumed.
    press("pause");
    wait(10);
    EXPECT_FALSE(reads("7 is even"));
    press("resume");
    answer(true);
    EXPECT_EQ(report().lstStatus, (std::vector{true, true, true}));
}

TEST_F(Diction, ATipExplainsAMistakeWhileTheClockStands) {
    beginThreeSentences("practice", 5, 5);
    answer(true);
    answer(false);
    waitForText("Divide by 2");
    EXPECT_EQ(textOf("corrected/text"), "Half of 8 is 4");
    EXPECT_EQ(textOf("corrected/tag/words"), "It should read");
    press("pause");
    press("resume");
    // The clock of 5 seconds would run out here if the tip did not hold it, even after a pause and
    // a resume.
    wait(10);
    EXPECT_TRUE(sees("moon clock/lock"));
    EXPECT_FALSE(sees("buttons/valid"));

    // A double tap must not skip a sentence.
    const Vec2 onward = waitFor("continue").rect.centre();
    tap(onward);
    tap(onward);
    awaitSentence(*this);
    // Three seconds fit into what is left of the clock, so the sentence must still be waiting and
    // the level still be running.
    wait(3);
    EXPECT_EQ(textOf("sentence/text"), "7 is even");
    EXPECT_FALSE(ended() || sees("moon clock/lock") || reads("Divide by 2"));
}

TEST_F(Diction, AWinByTheBoatHoldsThoughItsLastJudgementMovesItBack) {
    // With 99 questions the level cannot be won by the number of right judgements in this test,
    // which leaves the boat.
    beginThreeSentences("introduction", 99);
    awaitSentence(*this);
    const float start = boatX();
    answer(false);
    awaitSentence(*this);
    EXPECT_NEAR(boatX(), start, 1) << "it never goes behind its start";

    // Six strokes, one slip and a stroke take it from -1.125 to 2.125, at 96 pixels a unit.
    for (const bool rightly : {true, true, true, true, true, true, false, true})
        answer(rightly);
    awaitSentence(*this);
    EXPECT_NEAR(boatX(), start + 3.25f * 96, 1);
    EXPECT_FALSE(ended());
    // The boat is already far enough, but the level ends only with the next judgement. That one is
    // wrong, and the win must stand.
    answer(false);
    EXPECT_TRUE(ended());
    tapBoth();
    // One slip at the start, eight judgements and the last one make ten records.
    EXPECT_EQ(expectWin()["sections"].size(), 10u);
}

TEST_F(Diction, LeavingAtTheWinningJudgementKeepsTheWin) {
    beginThreeSentences("practice", 0);
    // With 0 questions the first right judgement wins, and Escape leaves before the win page has
    // been worked through. The result must still be uploaded, and only once.
    answer(true);
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Diction, UnplayableContentIsRefused) {
    const std::function<void(Json&)> faults[]{
        [](Json& file) { at(file, "question_input").remove("time"); },
        [](Json& file) { at(file, "question_input").add("sections", Json::array()); },
        [](Json& file) { at(file, "question_input").add("correct_count", "many"); }};
    int level = 701;
    // Each fault gets a level of its own, from 701 to 703, so no level carries two of them.
    for (const auto& fault : faults)
        expectRefused(level++, fault);
}

TEST_F(Diction, ASentenceThatIsOnlySpokenCanBeJudged) {
    server.alterLevel(701, [](Json& file) {
        Json& first = at(file, "question_input/sections/0");
        // With an empty text there is nothing to read, and the buttons must open all the same.
        first.add("question", "");
        first.add("audio_url", "http://127.0.0.1:1/sentence.mp3");
    });
    begin(701);
    judge(*this, true);
    EXPECT_EQ(report().lstStatus, std::vector{true});
}

TEST_F(Diction, EveryLevelIsWinnable) {
    expectEveryLevelWinnable();
}

TEST_F(Diction, AFirstVisitLeadsThroughATipToAWinByTheBoat) {
    const Json sentences = open(703)["question_input"]["sections"];
    skipDialogue();
    pictureInstructionPages();
    press("play");
    std::size_t turn = 0;
    const auto judgeNext = [&](bool rightly) {
        // The sentences are those of the sample level, so the right button comes from each one's
        // own answer. The turn does not wrap round: the nine judgements need at least nine
        // sentences.
        judge(*this, (sentences[turn++]["answer"].boolean() == true) == rightly);
    };
    awaitSentence(*this);
    picturesAtEverySize("play");
    judgeNext(true);
    wait(0.4f);
    picture("right");
    judgeNext(true);
    judgeNext(false);
    wait(0.3f);
    picture("wrong");
    waitFor("continue");
    wait(1);
    picture("tip");
    press("continue");

    // The boat crosses the finish on the fifth stroke after the slip, and the next judgement ends the race
    // long before ten right ones would.
    for (int stroke = 0; stroke < 6; ++stroke)
        judgeNext(true);
    ASSERT_TRUE(ended());
    // Two right, one wrong and six right make nine verdicts, eight of them right.
    EXPECT_EQ(report().lstStatus.size(), 9u);
    waitFor("fleet/sailing boat/sails");
    wait(1);
    picture("fleet");
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 8);
    wait(2);
    picture("win");
}

} // namespace
} // namespace tolvan::diction
