/*
 * Plays a quiz game through whole levels against a test server and checks what a player would
 * notice: texts, hearts, the plane's height, sounds, the saved high score and the upload. Most
 * tests call beginQuiz, which puts the same four questions into level 603 before the level is
 * opened, and then answer with choose, which waits for the named question before it taps. The
 * expected marks and hearts follow from the rules set there and from the time that passes, so a
 * changed wait can change a result.
 */
#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "games/agility/bot.h"
#include "games/agility/content.h"
#include "games/game_test.h"

#include <algorithm>

namespace tolvan::agility {
namespace {

/// The first option is always the right one.
const char* const fourQuestions = R"({"correct_count": 4, "time": {"hint": 8},
    "content_report": [{"id": 1, "title": "Odd ones", "sub_title": ""}, {"id": 2, "title": "Even ones", "sub_title": ""}],
    "sections": [
        {"id": 1, "question": "A", "hint_structure": {"pages": [{"lines": ["Hint A"]}]}, "options": [
            {"id": 11, "answer": "a1", "correct": true}, {"id": 12, "answer": "a2"}, {"id": 13, "answer": "a3"},
            {"id": 14, "answer": "a4", "correct": true}]},
        {"id": 2, "question": "B", "post_submit_text": "Note B", "hint_structure": {"pages": [{"lines": ["Hint B"]}]},
         "options": [{"id": 21, "answer": "b1", "correct": true}, {"id": 22, "answer": "b2"}]},
        {"id": 1, "question": "C", "post_submit_text": "null", "options": [
            {"id": 31, "answer": "c1", "correct": true}, {"id": 32, "answer": "c2"}, {"id": 33, "answer": "c3"}]},
        {"id": 2, "question": "D", "hint_structure": {"pages": [{"lines": ["Hint D"]}]}, "options": [
            {"id": 41, "answer": "d1", "correct": true}, {"id": 42, "answer": "d2"}]}]})";

class Agility : public GameTest {
protected:
    Agility() : GameTest("agility") {}

    // The caller's change runs last, so it sees the finished file and can override the mode, the
    // questions or the rules. The server's file has to be altered before begin opens the level.
    void beginQuiz(const char* mode, const std::function<void(Json& file)>& change = {}) {
        server.alterLevel(603, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(fourQuestions));
            file.add("rules", Json::parse(R"({"base": "agility", "limiter": {"lives": 3},
                "marks": {"speedy": {"time_limit": 10, "max_marks": 40}, "remaining_lives": 10},
                "end_screen": {"star_thresholds": {"two_star": 200, "three_star": 400}}})"));
            if (change)
                change(file);
        });
        begin(603);
    }

    // Waits for the question first and closes any hint or note on the way, so a test that needs a
    // hint to stay open must check it before the next call.
    void choose(const char* question, int option) { answer(*this, question, option); }

    int hearts() const { return static_cast<int>(std::ranges::count(look(), "ui/heart", &Seen::sprite)); }
    /// In pixels from the top.
    float depth() const { return find("figure/hull").value().rect.centre().y; }
};

TEST(AgilityContent, TextsAreUnescapedLineBreaksFirst) {
    const auto questions = readQuestions(Json::parse(R"({"correct_count": 1, "sections": [{"id": "7",
        "question": "2 \\times 3\n\\neq", "options": [{"id": 1, "answer": 5}, {"id": 2, "answer": "6", "correct": "True"}]}]})"));
    // In the second line the later of the two backslashes is taken together with the n as a line
    // break, which leaves one backslash standing before it. Were double backslashes reduced first,
    // the result would differ.
    EXPECT_EQ(questions.at(0).question, "2 \\times 3\n\\\neq");
    // The right option is found although its mark is the string "True" and not a boolean.
    EXPECT_EQ(questions.at(0).correctAnsIndex(), 1);
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and a negative number of lives
    // becomes 0.
    EXPECT_EQ(std::tuple(roundLives(2.5f), roundLives(3.5f), roundLives(-1)), std::tuple(2, 4, 0));
}

// A, B and D are answered right and C wrong, so one of the three hearts is lost and three
// questions earn 100 each.
TEST_F(Agility, AWinUploadsItsRecords) {
    beginQuiz("practice");
    choose("A", 0);
    choose("B", 0);
    waitForText("Note B");
    EXPECT_TRUE(reads("SPEEDY ANSWER + 37"));
    wait(0.3f);
    picture("note");
    choose("C", 2);
    awaitQuestion(*this, "D");
    wait(4.5f);
    EXPECT_EQ(findAll("rung").size(), 2u);
    choose("D", 0);
    waitForText("LIVES REMAINING BONUS + 20\nSPEEDY ANSWER BONUS + 37");
    wait(2);
    // The counter holds 300 + 37. The 20 for the remaining hearts appears only in the win page's
    // 357, and the saved high score leaves it out as well.
    EXPECT_EQ(textOf("score/points"), "0337");
    const Json upload = expectWin();

    // 3 x 100; B after 0.7 s earns 40 - 4 x 0.7; A's clock ran through the start page; two hearts of 10.
    EXPECT_EQ(textOf("win page/panel/result/score"), "357");
    EXPECT_EQ(settings().getInt("highScore"), 337);
    const Json& attempt = upload["game_attempt_data"];
    // 2 stars, because the score lies between the thresholds of 200 and 400.
    EXPECT_EQ(format("{} {} {} / {} {} {}", attempt["passed"].text(), attempt["correct_count"].text(),
                     attempt["star_count"].text(), attempt["marks"]["normal"].text(),
                     attempt["marks"]["speedy"].text(), attempt["marks"]["remaining_lives"].text()),
              "true 3 2 / 300 37 20");
    // One line for each question: section id, id of the tapped option, passed, normal marks,
    // speedy marks. C's third option has the id 33, and its wrong answer is uploaded with 0 marks.
    std::vector<std::string> answers;
    for (const Json& section : upload["sections"].items()) {
        const Json& record = section["section_attempt_data"];
        answers.push_back(format("{} {} {} {} {}", section["id"].text(), section["attempted_option"].text(),
                                 record["passed"].text(), record["marks"]["normal"].text(),
                                 record["marks"]["speedy"].text()));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"1 11 true 100 0", "2 21 true 100 37", "1 33 false 0 0",
                                                 "2 41 true 100 0"}));
    for (const char* clip : {"agility/launch", "agility/boost", "agility/sputter", "agility/landing"})
        EXPECT_TRUE(heard(clip)) << clip;
}

TEST_F(Agility, ThreeWrongAnswersLoseAndUploadNothing) {
    beginQuiz("practice");
    // Option a4 is marked correct in the file too, but a1 comes first, so this tap is a miss.
    choose("A", 3);
    wait(0.4f);
    picture("wrong");
    wait(0.4f);
    EXPECT_TRUE(reads("Correct Answer = a1")) << "only the first option marked right counts";
    EXPECT_EQ(findAll("Text").size(), 1u);
    awaitQuestion(*this, "B");
    EXPECT_EQ(findAll("Text").size(), 2u) << "none of the last question's buttons comes back";
    // Longer than the eight seconds of a fall, to show that the plane's drop after a wrong answer
    // takes no second heart.
    wait(9);
    EXPECT_EQ(hearts(), 2) << "the drop through the bottom belongs to the same miss";
    choose("B", 1);
    choose("C", 1);
    expectLoss();
    picture("loss");
    // The title reported for section id 1, which A and C share.
    EXPECT_TRUE(reads("Odd ones"));
    EXPECT_FALSE(settings().has("highScore"));
}

// Counts flight time across a pause. The plane flies about 4 s before the pause and 3.6 s after
// it, 7.6 s in all, and keeps its heart; 0.7 s more takes it past eight seconds and costs one.
TEST_F(Agility, EachFallToTheBottomCostsAHeartAndAPauseHoldsThePlane) {
    beginQuiz("practice");
    waitFor("question");
    wait(4);
    press("pause");
    wait(1);
    const float held = depth();
    wait(10);
    EXPECT_NEAR(depth(), held, 0.1);
    press("resume");
    wait(3.6f);
    EXPECT_EQ(hearts(), 3);
    wait(0.7f);
    EXPECT_EQ(hearts(), 2) << "eight seconds of flight";
    // Nothing is lost while the plane is out of sight. Only the new fall after A's answer takes
    // the count from 2 to 1.
    wait(30);
    choose("A", 0);
    wait(4);
    EXPECT_LT(depth(), held) << "it waited just below the screen";
    wait(8);
    EXPECT_EQ(hearts(), 1);
    key(Key::Escape);
    waitForScene("Main");
}

// Three hearts go one by one: A runs out of time, B and D are answered wrong. C is right and costs
// nothing.
TEST_F(Agility, InTheLearningModeOnlyTheHintsClosingAdvances) {
    beginQuiz("learning");
    awaitQuestion(*this, "A");
    waitForText("Hint A");
    EXPECT_EQ(hearts(), 2);
    // A was never answered. Closing its hint on the way to B is what moves the quiz on.
    choose("B", 1);
    waitForText("Hint B");
    // Nothing closes the hint during this wait, so the question must stay at B. The next choose
    // closes it.
    wait(3);
    EXPECT_EQ(textOf("question"), "B");
    EXPECT_FALSE(reads("Note B"));
    choose("C", 0);
    EXPECT_TRUE(heard("agility/climb"));
    choose("D", 1);
    wait(4);
    EXPECT_FALSE(reads("Hint D")) << "no hint follows the last heart";
    expectLoss();
}

// Pauses once before the hint is up and once while it is open, because resuming must not set the
// plane going in either case.
TEST_F(Agility, InTheIntroductionThePlaneWaitsForTheHintEvenAfterAPause) {
    beginQuiz("introduction");
    press("pause");
    press("resume");
    waitForText("Hint A");
    const float top = depth();
    press("pause");
    press("resume");
    // Longer than a whole fall of eight seconds, so a plane that wasn't held would have cost a
    // heart.
    wait(12);
    EXPECT_NEAR(depth(), top, 0.1);
    EXPECT_EQ(hearts(), 3);
    // Closes the hint. Depth is measured from the top, so a larger value afterwards means that the
    // plane has begun to sink.
    awaitQuestion(*this, "A");
    EXPECT_GT(depth(), top + 10);
}

TEST_F(Agility, ASecondTapWithinTheLockIsIgnored) {
    beginQuiz("practice");
    choose("A", 0);
    // Uses press and not choose, since choose waits until the lock is over. Option 2 is wrong for
    // both A and B, so a tap that got through would cost a heart or move the quiz past B.
    press("option 2");
    waitForText("B");
    press("option 2");
    wait(2);
    EXPECT_EQ(textOf("question"), "B");
    EXPECT_EQ(hearts(), 3);
}

TEST_F(Agility, AShortSpeedyLimitTakesNoPointsAwayAndUploadedStarsMustBeatTheThreshold) {
    settings().setInt("highScore", 900);
    // At 40 marks over 0.25 s the bonus falls by 160 a second. The 0.6 s that awaitQuestion waits
    // before each tap is already past the limit, and the marks must stop at 0 instead of turning
    // negative.
    beginQuiz("practice", [](Json& file) { at(file, "rules/marks/speedy/time_limit") = 0.25; });
    EXPECT_EQ(waitFor("high score").text, "900");
    for (const char* question : {"A", "B", "C", "D"})
        choose(question, 0);
    const Json attempt = expectWin()["game_attempt_data"];
    EXPECT_EQ(attempt["marks"]["speedy"].integer(), 0);
    EXPECT_EQ(attempt["star_count"].integer(), 2) << "400 does not beat 400";
    // A lower score leaves the stored 900 as it is.
    EXPECT_EQ(settings().getInt("highScore"), 900);
}

TEST_F(Agility, ALevelWithoutLivesOrRightOptionEndsOnTheGameOverPage) {
    beginQuiz("practice", [](Json& file) {
        at(file, "rules/limiter/lives") = 0;
        at(file, "question_input/sections").items().resize(1);
        // The reference is bound to the array just assigned inside the file, so the pushes below
        // fill the level's own options. None of the seven is marked correct.
        Json& options = at(file, "question_input/sections/0/options") = Json::array();
        for (int id = 1; id <= 7; ++id)
            options.push(Json::parse(format(R"({{"id": {0}, "answer": "{0}"}})", id)));
    });
    choose("A", 6);
    wait(0.8f);
    picture("seven-options");
    EXPECT_EQ(findAll("Text").size(), 7u);
    EXPECT_FALSE(reads("Correct Answer"));
    skipDialogue();
    expectLoss();
    picture("game-over");
}

// Leaving while the plane still lands must not lose the result: the win is uploaded, and only
// once.
TEST_F(Agility, EscapeDuringTheLandingStillUploadsTheWin) {
    beginQuiz("practice", [](Json& file) { at(file, "question_input/sections").items().resize(1); });
    choose("A", 0);
    waitFor("landing plane/hull");
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Agility, UnplayableContentIsRefused) {
    const std::pair<const char*, const char*> faults[] = {{"sections", "[]"},
                                                          {"time/hint", "0"},
                                                          {"correct_count", "null"},
                                                          {"sections/1/id", "40000"},
                                                          {"sections/2/options", "[]"}};
    // Each round starts from the playable questions and spoils a single value, so a refusal can
    // only come from that value. Indexes in the paths count from 0: sections/2 is question C.
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.first);
        expectRefused(603, [&](Json& file) {
            file.add("question_input", Json::parse(fourQuestions));
            at(at(file, "question_input"), fault.first) = Json::parse(fault.second);
        });
    }
}

TEST_F(Agility, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

// Misses the first three questions and gets the others right. Unlike in the quiz with three hearts
// above, the third miss must not end the level.
TEST_F(Agility, TheFirstLevelCanStillBeWonAfterThreeWrongAnswers) {
    const Json sections = begin(601)["question_input"]["sections"];
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const auto& options = sections[index]["options"].items();
        const auto right =
            std::ranges::find_if(options, [](const Json& option) { return option.has("correct"); });
        const auto wrong =
            std::ranges::find_if(options, [](const Json& option) { return !option.has("correct"); });
        // The distance from the start of the list is the option's index counted from 0, as choose
        // expects.
        choose(sections[index]["question"].string().c_str(),
               static_cast<int>((index < 3 ? wrong : right) - options.begin()));
    }
    expectWin();
}

// Plays level 602 from its opening dialogue, taking pictures at set delays to catch each stage of
// the animations. Changing a delay or an answer changes what the pictures show.
TEST_F(Agility, AFirstVisitLeadsFromTheInstructionsToTheLanding) {
    const Json sections = open(602)["question_input"]["sections"];
    const auto question = [&](int index) { return sections[index]["question"].string(); };
    const auto pictureAfter = [this](float delay, std::string_view name) {
        wait(delay);
        picture(name);
    };
    skipDialogue();
    pictureInstructionPages();
    press("play");
    pictureAfter(0.75f, "launch");
    pictureAfter(0.5f, "lift-off");
    wait(6);
    picturesAtEverySize("play");
    answer(*this, question(0), 1);
    pictureAfter(0.4f, "right");
    answer(*this, question(1), 0);
    pictureAfter(5, "hint");
    // The first two questions are answered above, so the six options here belong to questions 2 to
    // 7.
    int next = 2;
    for (const int option : {0, 2, 1, 2, 0, 3})
        answer(*this, question(next++), option);
    pictureAfter(3.1f, "landing");
    pictureAfter(4, "dialogue");
    // Eight questions are answered and one of them wrong.
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 7);
    pictureAfter(2, "win");
}

} // namespace
} // namespace tolvan::agility
