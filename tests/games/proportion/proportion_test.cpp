/*
 * Plays proportion levels by swiping chunks and checks the rules of matching, time, hints and
 * pause, along with the uploaded records and the layout. Limits and content are altered on the
 * test server before a level begins. Most tests then go through the fixture's opening steps and
 * read the front keys before and after a swipe to see whether it counted. The last tests break a
 * level's data in one way each and expect it to be refused.
 */
#include "engine/ui/image.h"
#include "games/game_test.h"
#include "games/proportion/bot.h"
#include "games/proportion/image_shape_genrator.h"
#include "games/proportion/swipe.h"

#include <gmock/gmock.h>
#include <set>

namespace tolvan::proportion {
namespace {

constexpr int piePillar = 1101, manyNames = 1102, ratioSpire = 1103;
// Enough pixels to turn a chunk to its next face, whereas a swipe of 30 leaves it as it was. The
// opposite sign turns it back.
constexpr float longSwipe = 120;

struct Proportion : GameTest {
    Proportion() : GameTest("proportion") {}

    /// Plays up to the first swipe, and returns the level's sections.
    Json ready(int levelId) {
        // Altered limits have to be in place before this call. One second of play is used up on
        // return, which tests with short limits must count in.
        const Json level = begin(levelId);
        dismissInstruction(*this);
        wait(1);
        return level["question_input"]["sections"];
    }

    void setLimits(int levelId, int questions, int seconds) {
        server.alterLevel(levelId, [=](Json& file) {
            at(file, "rules/limiter/questions") = questions;
            at(file, "rules/limiter/time/per_game") = seconds;
        });
    }

    // The fill runs from 1, with no time used, down towards 0.
    float timeLeft() { return scene().canvas().child("game/hud/time/track/fill").get<Image>().fillAmount; }

    void pauseAndResume() {
        press("pause");
        press("resume");
        wait(0.4f);
    }
};

// The whole distance has to exceed one unit, but only the horizontal part gives the direction. So
// {-0.01, 2} is a swipe to the left, while {0, 5} is long enough and has no direction.
TEST(ProportionRules, ASwipeIsLongerThanAUnitAndGoesByItsHorizontalSign) {
    EXPECT_EQ(swipeBetween({0, 0}, {1, 0}), std::nullopt);
    EXPECT_EQ(swipeBetween({0, 0}, {0, 5}), std::nullopt);
    EXPECT_EQ(swipeBetween({0, 0}, {1.01f, 0}), Turn::Right);
    EXPECT_EQ(swipeBetween({0, 0}, {-0.01f, 2}), Turn::Left);
}

// Edges are whole degrees with the fraction cut off: 360 / 7 is 51.4, and twice that is 102.8,
// giving 51 and 102. The last edge is 359 rather than 360. A total of 0 leaves a single edge.
TEST(ProportionRules, APieHasAsManySectorsAsItsTotal) {
    EXPECT_THAT(sectorEdges(7), testing::ElementsAre(0, 51, 102, 154, 205, 257, 308, 359));
    EXPECT_EQ(sectorEdges(40).size(), 41u);
    EXPECT_EQ(sectorEdges(0).size(), 1u);
}

TEST_F(Proportion, AWinInTheMiddleOfASectionUploadsTheSetsMatchedSoFar) {
    // The first section holds four sets, so a win count of 5 ends the level after one set of the
    // second.
    setLimits(manyNames, 5, 200);
    const Json sections = ready(manyNames);
    EXPECT_EQ(textOf("sets/count"), "0/5");
    // Together with the second spent in ready this puts the time above 21 seconds, which the
    // bounds on the bonus and the stars rely on.
    wait(20);
    const std::vector<std::string> first = matchSection(*this, sections[0]);
    const std::vector<std::string> second = matchSection(*this, sections[1]);
    for (const char* clip : {"proportion/turn", "proportion/set_matched", "proportion/slide_in"})
        EXPECT_TRUE(heard(clip)) << clip;
    wait(1);
    picture("bonus");
    const std::string bonusLine = textOf("bonus");

    const Json upload = expectWin();
    wait(1);
    picture("win");
    const Json& attempt = upload["game_attempt_data"];
    const double spent = attempt["time_spent"].number();
    // Two points for each whole second left: 21.5 seconds spent leave 178.5, which count as 178
    // and give 356.
    const int bonus = 2 * truncate(200 - spent);
    EXPECT_THAT(spent, testing::AllOf(testing::Gt(21), testing::Lt(35)));
    EXPECT_EQ(bonusLine, "TIME REMAINING BONUS + " + std::to_string(bonus));
    EXPECT_EQ(upload["game_id"].integer(), manyNames);
    EXPECT_EQ(attempt["passed"].boolean(), true);
    EXPECT_EQ(attempt["correct_count"].integer(), 5);
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 500);
    EXPECT_EQ(attempt["marks"]["remaining_time"].integer(), bonus);
    EXPECT_EQ(attempt["star_count"].integer(), 1) << "500 and a bonus under 360 fall short of 920";

    ASSERT_EQ(upload["sections"].size(), 2u);
    double sectionsTime = 0;
    for (const int i : {0, 1}) {
        const Json& section = upload["sections"][i];
        EXPECT_EQ(section["id"].integer(), i + 1);
        EXPECT_EQ(section["section_attempt_data"]["marks"]["normal"].integer(), i == 0 ? 400 : 100);
        std::vector<std::string> keys;
        double facesTime = 0;
        for (const Json& face : section["faces"].items()) {
            keys.push_back(face["key"].string());
            facesTime += face["section_attempt_data"]["time_spent"].number();
            EXPECT_EQ(face["section_attempt_data"]["marks"]["normal"].integer(), 100);
        }
        EXPECT_EQ(keys, i == 0 ? first : second);
        // Time is recorded per set, and the sets must add up to their section and the sections to
        // the whole attempt. The tolerance allows for rounding in the sums.
        EXPECT_NEAR(section["section_attempt_data"]["time_spent"].number(), facesTime, 0.01);
        sectionsTime += facesTime;
    }
    EXPECT_NEAR(sectionsTime, spent, 0.01);
}

// The level has only six sets, so a win count of 50 cannot be reached. Matching everything there
// is must count as a win all the same.
TEST_F(Proportion, RunningOutOfSetsShortOfTheWinCountStillWins) {
    setLimits(piePillar, 50, 150);
    botFor("proportion")(*this, begin(piePillar));
    EXPECT_EQ(textOf("sets/count"), "6/50");
    wait(5);
    EXPECT_TRUE(reads("TIME REMAINING BONUS"));
    EXPECT_FALSE(sees("reminder"));
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 6);
}

TEST_F(Proportion, RunningOutOfTimeLosesAndNoLaterSwipeCounts) {
    setLimits(manyNames, 8, 10);
    const Json sections = ready(manyNames);
    // About 8.5 of the 10 seconds are gone after this, and the warning must not have sounded yet.
    wait(7.5f);
    EXPECT_FALSE(heard("ui/timer_blink"));
    waitUntil([&] { return ended(); }, "the time-out", 2);
    EXPECT_TRUE(heard("ui/timer_blink"));
    // Read after the time is up, so the long swipe that follows has to leave the same faces in
    // front.
    const auto before = frontKeys(sections[0]);
    swipe(*this, 0, longSwipe);
    EXPECT_EQ(frontKeys(sections[0]), before);
    expectLoss();
    picture("loss");
}

TEST_F(Proportion, ASwipeTurnsOnlyTheNearestChunkAndItsFrontFollowsTheFinger) {
    const Json section = ready(ratioSpire)[0];
    const auto before = frontKeys(section);
    swipe(*this, 1, 30);
    EXPECT_EQ(frontKeys(section), before);

    const Seen value = findAll("value").at(0);
    // Starts 200 pixels beside the top value and 60 off its height, to show that the nearest chunk
    // turns even when the finger is not on it.
    const Vec2 from = value.rect.centre() + Vec2{200, -60};
    down(from);
    move(from - Vec2{longSwipe, 0});
    wait(0.2f);
    picture("holding");
    up(from - Vec2{longSwipe, 0});
    // Only two steps after the release the value must still be well to the left, so the chunk goes
    // on from where the finger left it and does not jump back first.
    step(2);
    EXPECT_LT(waitForText(*value.text).rect.centre().x, value.rect.centre().x - 20);
    wait(0.5f);
    EXPECT_NE(frontKeys(section).at(0), before.at(0));
    EXPECT_EQ(frontKeys(section).at(1), before.at(1));
    awaitTurn(*this);
    // The opposite swipe has to restore the keys of both rows, which shows that one swipe turns
    // exactly one face.
    swipe(*this, 0, longSwipe);
    EXPECT_EQ(frontKeys(section), before);
}

TEST_F(Proportion, AMatchedSetCountsOnceAndTheTenthMissBringsHintsUntilTheNextSet) {
    const Json section = ready(manyNames)[0];
    const std::string key = matchSet(*this, section, "2/5");
    // matchSet may bring up another set on the way, and the hint text expected below belongs to
    // this one.
    ASSERT_EQ(key, "2/5");
    wait(1);
    EXPECT_TRUE(reads("3 Sets To Go"));
    EXPECT_EQ(findAll("tick").size(), 3u);
    picture("set");
    for (int miss = 0; miss < 10; ++miss) {
        awaitTurn(*this);
        EXPECT_FALSE(sees("hint label/text"));
        // Swiping to and fro brings the counted set back to the front every second time. The count
        // must still read 1/8 after the tenth swipe, so these are all misses.
        swipe(*this, 2, miss % 2 ? longSwipe : -longSwipe);
    }
    wait(0.5f);
    picture("clues");
    EXPECT_EQ(textOf("sets/count"), "1/8");
    EXPECT_TRUE(sees("hint banner"));
    EXPECT_TRUE(reads(R"(\frac{40}{100} = \frac{2}{5})"));
    // The banner goes by itself, but the label on each of the three rows stays until another set
    // is matched.
    wait(4);
    EXPECT_FALSE(sees("hint banner"));
    EXPECT_EQ(findAll("hint label/text").size(), 3u);
    matchSet(*this, section, "1/2");
    wait(0.5f);
    EXPECT_FALSE(sees("hint label/text"));
}

TEST_F(Proportion, ResumeOpensNothingThatWasClosed) {
    const Json section = begin(manyNames)["question_input"]["sections"][0];
    pauseAndResume();
    wait(5);
    picture("instruction");
    // Five seconds have passed, and a clock started by resume would show less than a full bar.
    EXPECT_EQ(timeLeft(), 1) << "the instruction is still up";
    dismissInstruction(*this);
    wait(1);

    press("pause");
    float left = timeLeft();
    auto keys = frontKeys(section);
    swipe(*this, 0, longSwipe);
    picture("pause");
    EXPECT_EQ(frontKeys(section), keys);
    EXPECT_EQ(timeLeft(), left);
    press("resume");
    wait(1);
    EXPECT_LT(timeLeft(), left);

    // With the section finished, input and clock are closed until the next one opens. Pause and
    // resume in that gap must not open either of them.
    matchSection(*this, section);
    left = timeLeft();
    keys = frontKeys(section);
    pauseAndResume();
    swipe(*this, 0, longSwipe);
    EXPECT_EQ(frontKeys(section), keys);
    EXPECT_EQ(timeLeft(), left);
}

TEST_F(Proportion, EscapeInTheMiddleOfATurnLeadsHome) {
    ready(manyNames);
    // Moves 120 pixels to the left, enough to turn a chunk. Escape follows without a wait, so the
    // level is left while the turn is still under way.
    drag({330, 480}, {210, 480});
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_TRUE(server.uploads().empty());
}

TEST_F(Proportion, IntroductionModeExplainsEachSectionWithTheClockStopped) {
    const Json sections = begin(piePillar)["question_input"]["sections"];
    waitUntil([&] { return reads("That is the bottom number."); }, "the first hint");
    picture("hint");
    EXPECT_EQ(timeLeft(), 1);
    dismissInstruction(*this);
    wait(1);
    picture("two");
    matchSection(*this, sections[0]);
    // The clock must stand still from the last set of the first section until the second section's
    // hint has been read.
    const float left = timeLeft();
    waitUntil([&] { return reads("Percent means out of 100."); }, "the second hint");
    EXPECT_EQ(timeLeft(), left);
}

TEST_F(Proportion, TheTallestColumnsStayClearOfTheHud) {
    const Json sections = ready(ratioSpire);
    for (const int next : {1, 2}) {
        // Matching one section is the way to the next, so the columns measured below belong to the
        // section numbered next.
        matchSection(*this, sections[next - 1]);
        awaitTurn(*this);
        picturesAtEverySize("section" + std::to_string(next));
        const std::vector<Seen> faces = findAll("drum/face");
        EXPECT_EQ(faces.size(), sections[next]["blocks"].size());
        for (const Seen& face : faces) {
            EXPECT_GT(face.rect.min.y, find("time/track")->rect.max.y);
            // Keeps 70 pixels free at the bottom of a screen 960 high, as the check above keeps
            // the time bar free at the top.
            EXPECT_LT(face.rect.max.y, 960 - 70);
        }
    }
    for (int miss = 0; miss < 10; ++miss)
        swipe(*this, 0, longSwipe);
    wait(0.5f);
    picture("clues5");
}

TEST_F(Proportion, NoSectionOpensWithASetAlreadyInFront) {
    // Two blocks of three faces line up by chance one time in three.
    server.alterLevel(piePillar, [](Json& file) {
        file.add("practice_mode", "practice");
        // The second section becomes a copy of the first, so the same data can be used to read the
        // keys of both.
        at(file, "question_input/sections/1") = Json(file["question_input"]["sections"][0]);
    });
    // Six plays with two sections each give twelve openings. If chance alone decided, all of them
    // would pass with a probability of (2/3)^12, which is under one percent.
    for (int play = 0; play < 6; ++play) {
        const Json section = ready(piePillar)[0];
        EXPECT_NE(frontKeys(section).at(0), frontKeys(section).at(1));
        matchSection(*this, section);
        awaitTurn(*this);
        EXPECT_NE(frontKeys(section).at(0), frontKeys(section).at(1));
    }
}

TEST_F(Proportion, BlocksWithMoreThanFourFacesShareFourOfTheirSets) {
    server.alterLevel(manyNames, [](Json& file) {
        // Each block gets the same three extra keys, so every block offers seven sets and the game
        // has to choose the same four for all rows.
        for (Json& block : at(file, "question_input/sections/0/blocks").items())
            for (const char* key : {"5", "6", "7"}) {
                Json face = block["faces"][0];
                face.add("key", key);
                face.add("display", key);
                at(block, "faces").push(face);
            }
    });
    const Json section = ready(manyNames)[0];
    std::vector<std::set<std::string>> keysOfRows(3);
    for (int row = 0; row < 3; ++row)
        for (int turn = 0; turn < 5; ++turn) {
            awaitTurn(*this);
            keysOfRows[row].insert(frontKeys(section).at(row));
            swipe(*this, row, longSwipe);
        }
    EXPECT_EQ(keysOfRows[0].size(), 4u);
    EXPECT_THAT(keysOfRows, testing::Each(keysOfRows[0]));
}

TEST_F(Proportion, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Proportion, TheFirstVisitShowsThreeInstructionPages) {
    open(manyNames);
    wait(6);
    picture("dialogue");
    skipDialogue();
    pictureInstructionPages();
    press("play");
}

// One way to break the sections of a level. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct Flaw {
    const char* name;
    void (*apply)(Json& sections);
};

const Flaw flaws[] = {
    {"NoSections", [](Json& sections) { sections.items().clear(); }},
    {"OneBlock", [](Json& sections) { at(sections, "0/blocks").items().pop_back(); }},
    {"SixBlocks", [](Json& sections) { at(sections, "2/blocks").push(sections[2]["blocks"][0]); }},
    {"FewerFaces", [](Json& sections) { at(sections, "2/blocks/1/faces").items().pop_back(); }},
    {"OtherKey", [](Json& sections) { at(sections, "1/blocks/2/faces/0/key") = "stray"; }},
    {"KeyTwice",
     [](Json& sections) {
         // Every block is changed alike. The blocks then still agree on their keys, and the
         // repeated key is the only flaw.
         for (Json& block : at(sections, "0/blocks").items())
             at(block, "faces/0/key") = block["faces"][1]["key"];
     }},
    {"NoDisplay", [](Json& sections) { at(sections, "0/blocks/0/faces/0").remove("display"); }},
    {"HalfAPie", [](Json& sections) { at(sections, "1/blocks/0/faces/0/display") = "\\sector{3}"; }},
};

struct ProportionContent : Proportion, testing::WithParamInterface<Flaw> {};

TEST_P(ProportionContent, IsRefused) {
    // GetParam is static, so the lambda can call it without capturing anything.
    expectRefused(ratioSpire, [](Json& file) { GetParam().apply(at(file, "question_input/sections")); });
}

INSTANTIATE_TEST_SUITE_P(Flaws, ProportionContent, testing::ValuesIn(flaws),
                         [](const auto& flaw) { return flaw.param.name; });

} // namespace
} // namespace tolvan::proportion
