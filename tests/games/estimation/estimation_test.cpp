/*
 * Checks the estimation game from its small rules up to whole levels. The grading and content
 * cases call the code directly, on one generated section that a case may damage before it is read.
 * The level cases write a list of right answers into level 503, begin it, and drag to places
 * counted in points along the line. They cover grading, notes and hints, the clock, pausing,
 * uploads and refusals, and the last ones play the sample levels as they stand.
 */
#include "engine/base/format.h"
#include "frame/level/level_content.h"
#include "games/estimation/bot.h"
#include "games/estimation/grading.h"
#include "games/game_test.h"

namespace tolvan::estimation {
namespace {

/// A line of 40 steps, of which only every fifth is marked.
Json sectionFor(int id, int right) {
    // The last label's index, 40, is the top of the line, and besidePoint scales by it. The empty
    // "tiny" gap is accepted, while a marker_gaps that is empty as a whole is refused further
    // down.
    Json section = Json::parse(R"({"audio_url": "", "tips": "A tip", "post_submit_text": "",
        "hint_structure": {"pages": [{"lines": ["A hint"]}]},
        "number_line": {"marker_gaps": {"big": 20, "small": 5, "tiny": null},
            "display": [{"index": 0, "display": "0"}, {"index": 20, "display": "20"}, {"index": 40, "display": "40"}],
            "answer": {"title": "Here is", "sub_title": "it"}}})");
    section.add("id", id);
    // The id makes each question's text unique, which answerAt needs to tell when the section it
    // waits for has come up.
    section.add("question", format("Question {}", id));
    at(section, "number_line/answer").add("index", right);
    return section;
}

EstimationSections readChanged(const std::function<void(Json& section)>& change) {
    Json content = Json::parse(R"({"id": 1, "time": {"total": 60}, "sections": []})");
    // The right point is 7, and the change is applied before reading, so a case sees the effect of
    // its own edit alone.
    at(content, "sections").push(sectionFor(1, 7));
    change(at(content, "sections/0"));
    return ExtractEstimationJson(content).sections.at(0);
}

class Estimation : public GameTest {
protected:
    Estimation() : GameTest("estimation") {}

    void beginWith(const char* mode, std::vector<int> answers, int toWin, int seconds = 100,
                   const char* note = "") {
        server.alterLevel(503, [&](Json& file) {
            file.add("practice_mode", mode);
            // The sample sections are replaced by an empty array, and the reference then fills it
            // in place.
            Json& sections = at(file, "question_input/sections") = Json::array();
            for (const int right : answers) {
                // Ids follow the position in the list: the first section is 11, the next 12.
                sections.push(sectionFor(11 + static_cast<int>(sections.size()), right));
                sections.items().back().add("post_submit_text", note);
            }
            at(file, "rules/limiter").add("questions", toWin);
            at(file, "rules/limiter/time").add("per_game", seconds);
            at(file, "rules/end_screen")
                .add("star_thresholds", Json::parse(R"({"two_star": 480, "three_star": 600})"));
        });
        // Kept from the level as it began, since the drags need each section's question and
        // labels.
        sections_ = begin(503)["question_input"]["sections"];
    }

    void answer(int section, float place) { answerAt(*this, sections_[section], place); }
    // Scales by the first section's line, which fits the others too because sectionFor gives them
    // all the same 40 steps.
    Vec2 beside(float place) const { return besidePoint(*this, sections_[0], place); }
    float heightOf(std::string_view name) const { return find(name).value().rect.centre().y; }

private:
    Json sections_;
};

TEST(EstimationGrading, MarksRestartAtEachLabel) {
    const auto marks = [](Marker_graps gaps) {
        std::string drawn;
        // The mark's enum value picks the character: 0 draws O, 1 draws o, 2 a dot and 3 a blank.
        for (int index = 0; index <= 10; ++index)
            drawn += "Oo. "[static_cast<int>(markOf(index, gaps))];
        return drawn;
    };
    EXPECT_EQ(marks({5, 1, 0}), "OooooOooooO");
    EXPECT_EQ(marks({10, 5, 1}), "O....o....O");
    // Small marks count from the last big one. After the big mark at 5 they fall on 7 and 9, not
    // on 6 and 8.
    EXPECT_EQ(marks({5, 2, 0}), "O o oO o oO");
    // A gap of 0 draws no marks of its kind, and only the start of the line keeps its big mark.
    EXPECT_EQ(marks({0, 0, 0}), "O          ");
    EXPECT_EQ(nearestPoint(2.5f), 2);
    EXPECT_EQ(nearestPoint(2.51f), 3);
}

TEST(EstimationContent, TextsKeepTheirMaths) {
    const EstimationSections read = readChanged([](Json& section) {
        section.add("id", "12");
        section.add("question", "Is 1 \\neq 2?\nequal");
        // The text holds a real line break after the colon and a spelled-out \n before "again".
        // Both must come out as line breaks, while \frac stays.
        section.add("post_submit_text", "Say \"half\":\n\\frac{1}{2}\\nagain");
        section.remove("tips");
    });
    EXPECT_EQ(read.id, 12);
    EXPECT_EQ(read.question, "Is 1 \\neq 2?\nequal");
    EXPECT_EQ(read.post_submit_text, "Say \"half\":\n\\frac{1}{2}\nagain");
    EXPECT_EQ(read.tips, "");

    // A single backslash is maths too, even where it happens to spell an escape such as \t.
    const EstimationSections single = readChanged([](Json& section) {
        // Parsed as JSON, the \t of \times and the \f of \frac are valid escapes but must survive
        // as maths, while \" and \n become a quote and a line break.
        section.add("post_submit_text", Json::parse(R"("3 \times 4 = \frac{12}{1} \"ok\"\nnext")"));
    });
    EXPECT_EQ(single.post_submit_text, "3 \\times 4 = \\frac{12}{1} \"ok\"\nnext");
}

TEST(EstimationContent, ALineThatCannotBePlayedIsRefused) {
    // The line ends at 40, so 41 and -1 are the nearest indexes outside it. The other entries put
    // text where a number belongs, take away the gaps or the labels, or stretch the line to 9999.
    const std::pair<const char*, Json> damages[] = {{"answer/index", 41},     {"answer/index", -1},
                                                    {"answer/index", "7"},    {"marker_gaps/big", "20"},
                                                    {"marker_gaps", Json()},  {"display", Json::array()},
                                                    {"display/2/index", 9999}};
    for (const auto& damage : damages) {
        const auto change = [&](Json& section) {
            at(at(section, "number_line"), damage.first) = damage.second;
        };
        EXPECT_THROW(readChanged(change), UnplayableContent) << damage.first;
    }
}

TEST_F(Estimation, AWinOnTheLastSectionUploadsItsRecords) {
    beginWith("practice", {12, 20, 20, 8, 33}, 4);
    const Object& burst = scene().canvas().child("game/stage/celebration/burst");
    // 13.3 snaps to 13, one point from 12, and still counts as a bullseye.
    answer(0, 13.3f);
    EXPECT_TRUE(reads("bullseye") && reads("ACCURATE RESPONSE + 25") && heard("estimation/bullseye"));
    waitUntil([&] { return burst.active(); }, "a burst");
    // 17 is three points from 20 and passes without a bullseye. 24 is four points away and fails,
    // which leaves exactly four right answers out of five.
    answer(1, 17);
    EXPECT_TRUE(reads("nice"));
    answer(2, 24);
    answer(3, 10);
    answer(4, 33);
    // The first burst must be over by now, or the next wait would be met by it and prove nothing
    // about the last answer.
    EXPECT_FALSE(burst.active());
    waitUntil([&] { return burst.active(); }, "another burst");
    waitUntil([this] { return reads("ACCURATE ANSWER BONUS  + 50"); }, "the bonuses");
    wait(1.5f);
    picture("target");
    const Json upload = expectWin();
    wait(1);
    picture("win");

    // 4 x 100, two bullseyes of 25 in the score and again as a bonus, and 1 for each whole second left.
    const Json& attempt = upload["game_attempt_data"];
    // Only whole seconds left of the 100 earn marks, so the time is truncated and not rounded.
    const int timeBonus = truncate(100 - attempt["time_spent"].number());
    EXPECT_NEAR(timeBonus, 96, 2) << "the clock stands still between the questions";
    EXPECT_EQ(textOf("win page/panel/result/score"), std::to_string(500 + timeBonus));
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 400);
    EXPECT_EQ(attempt["marks"]["actual_answer"].integer(), 50);
    EXPECT_EQ(attempt["marks"]["remaining_time"].integer(), timeBonus);
    EXPECT_EQ(attempt["correct_count"].integer(), 4);
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["passed"].boolean(), true);

    std::string records;
    for (const Json& section : upload["sections"].items()) {
        const Json& data = section["section_attempt_data"];
        records += format("{}: {} {} {}+{}; ", section["id"].text(), data["user_input"].string(),
                          data["passed"].text(), data["marks"]["normal"].text(),
                          data["marks"]["actual_answer"].text());
    }
    // The recorded input is the point the marker snapped to, so 13.3 is stored as 13.
    EXPECT_EQ(records, "11: 13 true 100+25; 12: 17 true 100+0; 13: 24 false 0+0; 14: 10 true 100+0; "
                       "15: 33 true 100+25; ");
}

TEST_F(Estimation, AWrongAnswerGetsItsNoteThenTheRightPointThenTheHint) {
    beginWith("learning", {30, 30}, 2, 100, "It is \\frac{3}{4} of the way up.");
    answer(0, 5);
    // The note must stay up for as long as it is not confirmed, and the pause that follows must
    // not close it either.
    wait(10);
    EXPECT_TRUE(reads("It is \\frac{3}{4} of the way up."));
    press("pause");
    press("resume");
    press("ok");
    wait(1);
    // The flag marks the right point, 30, while the badge stays at the player's 5.
    EXPECT_NEAR(heightOf("flag"), beside(30).y, 1);
    EXPECT_NEAR(heightOf("follower/badge"), beside(5).y, 1);
    waitForText("A hint");
    press("pause");
    press("resume");
    EXPECT_TRUE(reads("A hint"));
    // This answer is right, but two were needed and no section is left, so the level is lost.
    answer(1, 30);
    expectLoss();
}

TEST_F(Estimation, ATapGivesNoAnswerAndAReleaseAboveTheTopIsTheTopPoint) {
    beginWith("practice", {40}, 1);
    wait(2);
    const float parked = heightOf("grip");
    // This quick drag counts as a tap: the grip stays parked, and only the tip disappears.
    drag(beside(10), beside(30), 0.1f, 1);
    wait(1);
    EXPECT_NEAR(heightOf("grip"), parked, 0.5);
    EXPECT_FALSE(sees("tip")) << "the line has woken";

    down(beside(0));
    for (int place = 1; place <= 20; ++place)
        move(beside(static_cast<float>(place)));
    // 50 is above the line's top of 40, and the release must be taken as 40, which is the right
    // answer here.
    up(beside(50));
    EXPECT_NEAR(heightOf("grip"), beside(40).y, 0.5);
    EXPECT_EQ(expectWin()["sections"][0]["section_attempt_data"]["user_input"].string(), "40");
}

TEST_F(Estimation, TheTimeRunsOutUnderTheFinger) {
    beginWith("practice", {20}, 1, 4);
    wait(1);
    // The finger goes down and climbs to the right point, but stays on the screen until the four
    // seconds are over. Lifting it then must not count as an answer, hence no bullseye sound.
    down(beside(0));
    for (int place = 1; place <= 20; ++place)
        move(beside(static_cast<float>(place)));
    waitUntil([this] { return ended(); }, "the time-out");
    up(beside(20));
    expectLoss();
    picture("loss");
    EXPECT_TRUE(reads("Time's up") && heard("ui/timer_blink"));
    EXPECT_FALSE(heard("estimation/bullseye"));
}

TEST_F(Estimation, AQuickAnswerIsGradedOnceAndStopsTheClock) {
    beginWith("practice", {20, 20}, 1, 2);
    wait(0.7f);
    // Eight drags of a quarter second after a 0.7 second wait outlast the two-second limit. The
    // win therefore needs the first graded drag to stop the clock, and later drags must not answer
    // the second section.
    for (int drags = 0; drags < 8; ++drags)
        drag(beside(0), beside(20), 0.25f);
    EXPECT_EQ(expectWin()["sections"].size(), 1u);
}

TEST_F(Estimation, PauseStopsTheClockAndResumeOpensNothingThatWasClosed) {
    beginWith("introduction", {20}, 1, 5);
    // Ten seconds of pause are twice the level's limit, so a running clock would lose the level.
    // The drag under the pause must not reach the line.
    const auto pauseAndDrag = [this] {
        press("pause");
        wait(10);
        drag(beside(0), beside(5), 0.5f);
        EXPECT_FALSE(sees("tip"));
        press("resume");
    };
    waitFor("tip");
    pauseAndDrag();
    wait(0.5f);
    // The first drag on the line brings up the introduction's hint. Its ten seconds must not count
    // either, as the time spent has to end below three seconds.
    drag(beside(0), beside(5), 0.5f);
    waitForText("A hint");
    wait(10);
    closeHelp();
    wait(1);
    pauseAndDrag();
    wait(0.5f);
    // The hint was closed before the second pause, so resuming brings back the tip and not the
    // hint.
    EXPECT_TRUE(sees("tip"));
    answer(0, 20);
    const Json upload = expectWin();
    EXPECT_EQ(upload["sections"].size(), 1u);
    EXPECT_LT(upload["game_attempt_data"]["time_spent"].number(), 3);
}

TEST_F(Estimation, LeavingUnderTheNoteOfAWonLevelKeepsTheResult) {
    // With 0 right answers needed, even the miss at 5 wins. Escape then leaves while the note is
    // still up, and the result must be uploaded once.
    beginWith("learning", {20}, 0, 100, "A note");
    answer(0, 5);
    wait(1);
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Estimation, UnplayableContentIsRefused) {
    // Each refusal damages a different sample level in one place: no sections, no playing time, or
    // a total written as text.
    expectRefused(501, [](Json& file) { at(file, "question_input/sections") = Json::array(); });
    expectRefused(502, [](Json& file) { at(file, "rules/limiter/time/per_game") = 0; });
    expectRefused(503, [](Json& file) { at(file, "question_input/time/total") = "120"; });
}

TEST_F(Estimation, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Estimation, TheFirstLevelCanStillBeWonAfterThreeMisses) {
    const Json sections = begin(501)["question_input"]["sections"];
    for (std::size_t index = 0; index < sections.size() && !ended(); ++index) {
        const Json& line = sections[index]["number_line"];
        const auto answer = static_cast<float>(line["answer"]["index"].number());
        const auto top = static_cast<float>(line["display"].items().back()["index"].number());
        // The far end of the line from the answer.
        answerAt(*this, sections[index], index >= 3 ? answer : answer < top / 2 ? top : 0);
    }
    expectWin();
}

TEST_F(Estimation, TheSampleLevelFitsEveryScreen) {
    // The level is opened step by step, so that the instruction pages can be pictured before play
    // starts.
    const Json sections = open(502)["question_input"]["sections"];
    skipDialogue();
    pictureInstructionPages();
    startLevel();
    wait(4);
    picture("asked");
    answerAt(*this, sections[0], 30);
    wait(1.2f);
    picture("bullseye");
    answerAt(*this, sections[1], 18);
    wait(1.2f);
    picture("nice");
    // This answer is wrong, and the pictures follow its stages in order: the note, the revealed
    // point after ok, then the hint.
    answerAt(*this, sections[2], 45);
    wait(0.5f);
    picture("note");
    press("ok");
    wait(1);
    picture("wrong");
    wait(7);
    picture("hint");
    closeHelp();
    wait(4);
    // The finger is never lifted, so the aiming state holds while the screen is pictured at every
    // size.
    down(besidePoint(*this, sections[3], 0));
    for (int place = 1; place <= 45; ++place)
        move(besidePoint(*this, sections[3], static_cast<float>(place)));
    picture("aiming");
    picturesAtEverySize("sizes");
    // The beam may reach at most two pixels above the question card's lower edge, so it does not
    // run across the question.
    EXPECT_GT(find("beam")->rect.min.y, find("question card")->rect.max.y - 2);
}

} // namespace
} // namespace tolvan::estimation
