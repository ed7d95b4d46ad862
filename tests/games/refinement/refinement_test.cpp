/*
 * Plays whole levels through the screen, as a player would, and checks what is shown, heard and
 * uploaded. Many tests rewrite level 1003 with generated sections, so that questions, ids, lives
 * and marks are known beforehand. They press one block to start a row and then answer the blocks
 * as their countdowns come up. The expected points and times follow from the seconds that are
 * given to the answer helper. Other tests take the sample levels as they stand, for pictures,
 * layout and proof that they can be won.
 */
#include "engine/base/format.h"
#include "frame/report/graph_controller.h"
#include "games/game_test.h"

namespace tolvan::refinement {
namespace {

/// Block N asks "QN" for 10 seconds. Its first answer, N1, is wrong and its second, N2, is right.
Json makeBlock(int id) {
    Json block = Json::parse(R"({"time": 10, "hint_structure": {"pages": [{"lines": ["Think"]}]},
        "options": [{"answer": "no", "correct": false}, {"answer": "yes", "correct": true}]})");
    block.add("id", id);
    block.add("question", format("Q{}", id));
    block.add("section_question", format("About Q{}", id));
    // Block 12 gets the answers 121 and 122, so an answer's id in an upload tells both its block
    // and whether it was right.
    at(block, "options/0").add("id", id * 10 + 1);
    at(block, "options/1").add("id", id * 10 + 2);
    return block;
}

Json makeSections(const std::vector<int>& sizes) {
    Json sections = Json::array();
    for (const int size : sizes) {
        // Sections count from 1, and a block's id is ten times its section's plus its place, so
        // section 2 has 21, 22 and so on. Ids differ between sections as long as a row has at most
        // ten blocks.
        const int id = static_cast<int>(sections.size()) + 1;
        Json section = Json::parse(R"({"audio_url": "", "blocks": []})");
        section.add("id", id);
        section.add("question", format("Section {}", id));
        for (int block = 1; block <= size; ++block)
            at(section, "blocks").push(makeBlock(id * 10 + block));
        sections.push(section);
    }
    return sections;
}

// Sections and blocks keep their marks under the same keys, so this serves both.
std::string marksOf(const Json& record) {
    const Json& marks = record["section_attempt_data"]["marks"];
    return format("{}: {} {}", record["id"].text(), marks["normal"].text(), marks["speedy"].text());
}

class Refinement : public GameTest {
protected:
    Refinement() : GameTest("refinement") {}

    // Rewrites the level on the server before beginning it. The change runs last, on finished
    // content, so it can replace any part of that.
    void beginWith(const char* mode, int lives, const std::vector<int>& sizes,
                   const std::function<void(Json& content)>& change = {}) {
        server.alterLevel(1003, [&](Json& file) {
            file.add("practice_mode", mode);
            // The fractions must be cut off: 10.9 counts as 10, 5.9 as 5 and 20.9 as 20. The star
            // thresholds are one point apart, so a score of 100 has to give exactly two stars.
            file.add("rules", Json::parse(R"({"base": "refinement", "limiter": {},
                "marks": {"normal": {"attempt": 10.9}, "speedy": {"time_limit": 5.9, "max_marks": 20.9}},
                "end_screen": {"star_thresholds": {"two_star": 100, "three_star": 101}}})"));
            at(file, "rules/limiter").add("lives", lives);
            Json& content = at(file, "question_input");
            // The hearts must follow the lives in the rules, not this number.
            content.add("lives", "9");
            content.add("sections", makeSections(sizes));
            content.add("content_report",
                        Json::parse(R"([{"id": 11, "title": "A"}, {"id": 12, "title": "B"}])"));
            if (change)
                change(content);
        });
        begin(1003);
    }

    // An answer that can be pressed is the sign that the countdown runs. The wait ends after 600
    // frames. A failed assertion leaves only this helper, so the caller still carries on.
    void awaitCountdown() {
        for (int frame = 0; frame < 600 && !canPress("answer 1"); ++frame)
            step();
        ASSERT_TRUE(canPress("answer 1"));
    }

    /// Taps an answer that many seconds into the countdown, and returns the question that it was for.
    std::string answer(bool right, float seconds = 0) {
        awaitCountdown();
        wait(seconds);
        // Read before the tap, because the next block's question can take its place afterwards.
        const std::string question = textOf("block question");
        tap(find(right ? "answer 2" : "answer 1").value().rect.centre());
        return question;
    }

    /// A sign for each heart, from the left: "oo-" when one of three is lost.
    std::string hearts() const {
        std::string signs;
        // A lost heart stays on screen with another sprite, so the first number that is not seen
        // ends the row.
        for (int heart = 1; sees(format("heart {}", heart)); ++heart)
            signs += find(format("heart {}", heart))->sprite == "ui/heart" ? 'o' : '-';
        return signs;
    }
};

TEST_F(Refinement, AWinUploadsItsRecords) {
    beginWith("practice", 3, {3, 2});
    // Starting in the middle shows the order of play: the blocks left over follow from the left,
    // so the row goes 12, 11, 13.
    press("block 2");
    // Earns 20 x (5 - 1.85) / 5 = 12.6 speedy points, cut to 12.
    EXPECT_EQ(answer(true, 1.85f), "Q12");
    EXPECT_EQ(textOf("question"), "About Q12");
    waitForText("SPEEDY ANSWER + 12");
    // Once a row is under way, its next block opens by itself and none can be chosen.
    EXPECT_FALSE(canPress("block 3"));
    EXPECT_EQ(answer(false, 1), "Q11");
    EXPECT_EQ(answer(true, 5.3f), "Q13") << "too slow for speedy points";
    // The longest countdown so far has run 5.3 of its 10 seconds, which is too early for the
    // blink.
    EXPECT_FALSE(heard("ui/timer_blink"));
    waitForText("Section 2");
    press("block 1");
    EXPECT_EQ(answer(true, 2.85f), "Q21");
    // Q22 gets no answer. It runs out after 10 seconds and takes the second life, which leaves one
    // of three.
    waitForText("LIVE REMAININNG BONUS + 50\nSPEEDY ANSWER BONUS + 20");
    const Json upload = expectWin();

    // 3 x 10, 12 and 8 speedy points, and 50 for the one life left.
    const Json& attempt = upload["game_attempt_data"];
    EXPECT_EQ(textOf("win page/panel/result/score"), "100");
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 50);
    EXPECT_EQ(attempt["marks"]["speedy"].integer(), 20);
    EXPECT_EQ(attempt["marks"]["remaining_lives"].integer(), 50);
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["correct_count"].integer(), 3);
    EXPECT_EQ(attempt["passed"].boolean(), true);
    // The answers took 1.85 + 1 + 5.3 + 2.85 = 11 seconds and the time-out 10. Time between
    // countdowns does not count.
    EXPECT_NEAR(attempt["time_spent"].number(), 21, 0.3);

    // A section's normal marks are the running score with speedy points included: 10 + 12 + 10 =
    // 32 after the first section, and 32 + 10 + 8 = 50 after the second. A block's normal marks
    // leave the speedy ones out.
    std::vector<std::string> records;
    for (const Json& section : upload["sections"].items()) {
        records.push_back(marksOf(section));
        for (const Json& block : section["blocks"].items()) {
            records.push_back(marksOf(block));
            // A block's record goes by the id of the answer given, not by the block's own id.
            EXPECT_EQ(block["section_attempt_data"]["attempted_option"].integer(), block["id"].integer());
        }
    }
    // The last block timed out, so it names no answer.
    EXPECT_EQ(records, (std::vector<std::string>{"1: 32 12", "122: 10 12", "111: 0 0", "132: 10 0", "2: 50 8",
                                                 "212: 10 8", "0: 0 0"}));
    EXPECT_NEAR(upload["sections"][1]["section_attempt_data"]["time_spent"].number(), 12.85, 0.15);
    // In the order of play, so Q12 stands before Q11.
    EXPECT_EQ(report().lstStatus, (std::vector{true, false, true, true, false}));
    ASSERT_EQ(report().m_CL.size(), 2u);
    // The ids in the content report are those of blocks: B belongs to block 12, which was answered
    // right, and A to block 11, which was not.
    EXPECT_EQ(std::pair(report().m_CL[0].Title, report().m_CL[0].Right_Attempt),
              std::pair(std::string("B"), 1));
    EXPECT_EQ(report().m_CL[1].Right_Attempt, 0);
}

TEST_F(Refinement, ATimeOutAndAWrongAnswerEachCostALife) {
    beginWith("practice", 2, {2});
    press("block 1");
    awaitCountdown();
    // The finger goes down at 9.8 seconds and lifts at 10.2, when the time is up. Such a press
    // must count as a time-out, even on the right answer.
    const Vec2 right = find("answer 2")->rect.centre();
    wait(9.8f);
    down(right);
    wait(0.4f);
    up(right);
    wait(0.5f);
    EXPECT_EQ(hearts(), "o-");
    EXPECT_TRUE(heard("ui/timer_blink") && heard("game/life_lost"));
    EXPECT_FALSE(heard("game/right") || sees("answer 2/mark"));
    EXPECT_EQ(find("block 1/icon")->sprite, "icons/close");

    answer(false);
    // A tap on the right answer after a wrong one must change nothing, so the points stay at 0.
    tap(right);
    wait(0.8f);
    EXPECT_EQ(find("answer 1/mark").value().sprite, "ui/wrong");
    EXPECT_EQ(find("answer 2/mark").value().sprite, "ui/right");
    EXPECT_EQ(textOf("points"), "0");
    EXPECT_FALSE(ended()) << "not before the block has closed";
    expectLoss();
    picture("loss");
    // Practice mode explains no mistakes, although both blocks have a hint.
    EXPECT_FALSE(heard("ui/hint_open"));
}

TEST_F(Refinement, PauseFreezesTheCountdownAndResumeStartsNone) {
    beginWith("introduction", 1, {1});
    press("block 1");
    press("pause");
    // These waits of 15 seconds outlast the countdown's 10. With a single life, a countdown that
    // ran on during one of them would lose the level.
    wait(15);
    EXPECT_FALSE(heard("ui/hint_open"));
    press("resume");
    waitForText("Think");
    // Resuming must not start the countdown behind the open hint.
    press("pause");
    press("resume");
    wait(15);
    EXPECT_EQ(hearts(), "o");
    closeHelp();
    awaitCountdown();
    wait(1);
    tap(find("pause")->rect.centre());
    wait(15);
    press("resume");
    answer(true, 1);
    // One second before the pause and one after it.
    EXPECT_NEAR(expectWin()["game_attempt_data"]["time_spent"].number(), 2, 0.2);
}

TEST_F(Refinement, InLearningModeAMistakeIsExplainedIfTheBlockHasAHint) {
    // Only the second block loses its hint, so the mistake there passes without one, and the
    // mistake in the third brings one up.
    beginWith("learning", 3, {3},
              [](Json& content) { at(content, "sections/0/blocks/1/hint_structure") = Json(); });
    press("block 1");
    answer(true);
    answer(false);
    EXPECT_EQ(answer(false), "Q13");
    EXPECT_FALSE(heard("ui/hint_open"));
    waitForText("Think");
    // The block of the last mistake has to stay open until its hint is closed, even across a
    // pause.
    press("pause");
    press("resume");
    wait(15);
    EXPECT_EQ(textOf("block question"), "Q13");
    closeHelp();
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 1);
}

TEST_F(Refinement, LeavingRightAfterTheLastAnswerKeepsTheWin) {
    beginWith("practice", 1, {1});
    press("block 1");
    answer(true);
    // Escape comes right after the last answer, without waiting for the win page. The one upload
    // must still hold the finished section.
    wait(0.3f);
    key(Key::Escape);
    waitForScene("Main");
    ASSERT_EQ(server.uploads().size(), 1u);
    EXPECT_EQ(Json::parse(server.uploads()[0])["sections"].size(), 1u);
}

TEST_F(Refinement, ManyBlocksAnswersAndLivesAllGetTheirPlace) {
    beginWith("practice", 8, {12}, [](Json& content) {
        // The twelfth block's two answers are filled up to nine with copies of the wrong one. The
        // element is copied before the push changes the array that holds it.
        Json& options = at(content, "sections/0/blocks/11/options");
        while (options.size() < 9)
            options.push(Json(options[0]));
    });
    press("block 12");
    awaitCountdown();
    picture("crowded");
    EXPECT_EQ(hearts(), "oooooooo");
    EXPECT_TRUE(canPress("answer 9"));
    // Here y grows downwards, so the row has to lie below the question card.
    EXPECT_GT(find("block 1")->rect.min.y, find("question card")->rect.max.y);
    for (const char* name : {"block 12", "answer 9"})
        EXPECT_GE(find(name)->rect.height(), 60) << name;
}

TEST_F(Refinement, AnIdleRowShinesAndTheQuestionCanBeHeardAgain) {
    const std::string question = begin(1001)["question_input"]["sections"][0]["question"].string();
    // The shine must begin between 9.5 and 10.4 seconds without a touch.
    wait(9.5f);
    EXPECT_FALSE(sees("shine"));
    wait(0.9f);
    EXPECT_TRUE(sees("shine"));
    picture("idle");
    press("replay");
    // Directly after the press the line does not read as the full question, so the wait below sees
    // it come back instead of finding it still there.
    EXPECT_NE(textOf("question"), question);
    waitForText(question);
}

TEST_F(Refinement, AnOpenBlockGetsItsLineBackAfterTheQuestionIsRepeated) {
    beginWith("practice", 1, {1});
    press("block 1");
    awaitCountdown();
    press("replay");
    EXPECT_EQ(textOf("question"), "Section 1");
    // The section's question may hold the line for less than two seconds.
    wait(2);
    EXPECT_EQ(textOf("question"), "About Q11");
}

TEST_F(Refinement, UnplayableContentIsRefused) {
    // Swaps in the bad value, expects a refusal and puts the old value back. Each of the three
    // levels is used twice, so without the last step the second refusal could come from the first
    // fault, or its path could be gone.
    const auto refuse = [this](int level, const char* path, Json value) {
        SCOPED_TRACE(path);
        Json sound;
        expectRefused(level, [&](Json& file) { sound = std::exchange(at(file, path), value); });
        server.alterLevel(level, [&](Json& file) { at(file, path) = sound; });
    };
    refuse(1001, "question_input/sections", Json::array());
    refuse(1002, "question_input/sections/1/blocks", Json());
    refuse(1003, "question_input/sections/1/blocks/1/options", Json::array());
    refuse(1001, "question_input/sections/1/blocks/2/time", 0);
    refuse(1002, "question_input/time/total", "soon");
    refuse(1003, "rules", Json::parse(R"({"base": "refinement", "limiter": {"lives": 0}})"));
}

TEST_F(Refinement, AFirstVisitLeadsFromTheInstructionsThroughAHintToTheWin) {
    const Json sections = open(1002)["question_input"]["sections"];
    skipDialogue();
    pictureInstructionPages();
    press("play");
    wait(2);
    picturesAtEverySize("row");
    press("block 1");
    wait(0.6f);
    picture("unfolding");
    awaitCountdown();
    wait(3);
    picturesAtEverySize("countdown");
    answer(true);
    wait(0.5f);
    picture("right");
    answer(false);
    wait(0.8f);
    picture("wrong");
    waitForText("First 6 \\times 3 = 18.");
    wait(3);
    picture("hint");
    closeHelp();
    wait(1.2f);
    picture("closing");
    // The two answers above have used up the first section, so this goes on from the second.
    for (std::size_t section = 1; section < sections.size(); ++section) {
        press("block 1");
        for (const Json& block : sections[section]["blocks"].items()) {
            std::size_t right = 0;
            while (block["options"][right]["correct"].boolean() != true)
                ++right;
            const std::string button = format("answer {}", right + 1);
            playUntil([&] { return canPress(button); }, button);
            press(button);
        }
    }
    wait(3.3f);
    picture("ending");
    // One right answer comes from the first section and seven from the others.
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 8);
    wait(2);
    picture("win");
}

TEST_F(Refinement, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Refinement, TheFirstLevelCanStillBeWonAfterThreeWrongAnswers) {
    const Json sections = begin(1001)["question_input"]["sections"];
    int wrongAnswers = 0;
    for (const Json& section : sections.items()) {
        press("block 1");
        for (const Json& block : section["blocks"].items()) {
            // The first three blocks get a wrong answer and the later ones a right one. The same
            // flag steers the search below, where an option without a mark counts as wrong.
            const bool right = wrongAnswers == 3;
            std::size_t option = 0;
            while (block["options"][option]["correct"].boolean().value_or(false) != right)
                ++option;
            const std::string button = format("answer {}", option + 1);
            playUntil([&] { return canPress(button); }, button);
            press(button);
            wrongAnswers += !right;
        }
    }
    // Fails if the level has too few blocks for three mistakes.
    EXPECT_EQ(wrongAnswers, 3);
    playUntil([&] { return ended(); }, "the win");
    expectWin();
}

TEST_F(Refinement, TheSampleLevelFitsEveryScreen) {
    begin(1003);
    press("block 2");
    awaitCountdown();
    wait(5);
    picturesAtEverySize("card");
    // The open block's card has to start below the row.
    EXPECT_GT(find("board/card")->rect.min.y, find("block 1")->rect.max.y);
    EXPECT_LT(find("board/card")->rect.max.y, 960);
}

} // namespace
} // namespace tolvan::refinement
