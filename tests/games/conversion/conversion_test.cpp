/*
 * Plays conversion levels through the test harness and checks the screen, the sounds and the
 * uploaded records. Most tests first replace the content and rules of level 103 on the test server
 * and then begin it, which also stores the sections that later drops look their options up in. A
 * drop therefore needs a level begun by the fixture, while tests on sample content call the bot's
 * functions directly. The slot arithmetic is checked on its own, without a level.
 */
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "games/conversion/bot.h"
#include "games/conversion/tower_order.h"
#include "games/game_test.h"

#include <algorithm>

namespace tolvan::conversion {
namespace {

/// Blocks that belong in the middle, at the bottom and on top, so the answers can be read off here.
const char* const twoTowers = R"({"sections": [
    {"id": 1, "question": "First", "audio_url": "", "options": [
        {"id": 11, "upper": "20", "lower": "= b", "sequence": 2},
        {"id": 12, "upper": "30", "lower": "= c", "sequence": 3, "hint_structure": {"pages": [{"lines": ["Up"]}]}},
        {"id": 13, "upper": "10", "lower": "= a", "sequence": 1}]},
    {"id": 2, "question": "Second", "audio_url": "", "options": [
        {"id": 21, "upper": "50", "lower": "= e", "sequence": 2},
        {"id": 22, "upper": "40", "lower": "= d", "sequence": 1},
        {"id": 23, "upper": "45", "lower": "= de", "sequence": 2},
        {"id": 24, "upper": "60", "lower": "= f", "sequence": 3}]}]})";

class Conversion : public GameTest {
protected:
    Conversion() : GameTest("conversion") {}

    // The number of right drops that wins and the length of the game in seconds are the two limits
    // a test varies. The two towers leave 2 + 3 = 5 blocks to drag, since the game places the
    // first of each; the third tower adds one more.
    void beginTwoTowers(const char* mode, int dropsToWin, int seconds = 100, bool thirdTower = false) {
        server.alterLevel(103, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(twoTowers));
            if (thirdTower)
                at(file, "question_input/sections").push(Json::parse(R"({"id": 3, "question": "Third",
                    "audio_url": "", "options": [{"id": 31, "upper": "70", "sequence": 1},
                    {"id": 32, "upper": "80", "sequence": 2}]})"));
            file.add("rules", Json::parse(R"({"base": "conversion", "limiter": {"time": {}},
                "marks": {"speedy": {"time_limit": 4, "max_marks": 20}},
                "end_screen": {"star_thresholds": {"two_star": 500, "three_star": 900}}})"));
            // The limits go in after the rules, because adding the rules replaces the whole object
            // that holds them.
            at(file, "rules/limiter").add("options", dropsToWin);
            at(file, "rules/limiter/time").add("per_game", seconds);
        });
        sections_ = begin(103)["question_input"]["sections"];
    }

    void drop(int section, int option, int slot) {
        dropAt(*this, sections_[section]["options"][option], slot);
    }

    /// The values of the tower and the cart, from the top of the screen down.
    std::string values() const {
        std::vector<Seen> blocks = findAll("value");
        // The y axis points down, so sorting by the top edge lists the highest block first. A
        // block on the cart comes last, and each value is followed by a space, which the expected
        // strings include.
        std::ranges::sort(blocks, {}, [](const Seen& block) { return block.rect.min.y; });
        std::string text;
        for (const Seen& block : blocks)
            text += *block.text + " ";
        return text;
    }

private:
    Json sections_;
};

TEST(TowerOrder, AWrongBlockMovesNoFurtherThanItMust) {
    EXPECT_TRUE(isValidSequence({1, 2, 2, 3}));
    EXPECT_FALSE(isValidSequence({1, 3, 2}));
    // Only slot 3 puts the 4 in order, giving 1, 2, 3, 4.
    EXPECT_EQ(rightfulSlot({4, 1, 2, 3}, 0), 3);
    // The last 2 would be in order on either side of the other 2, in slot 1 or 2; slot 2 is nearer
    // to where it was dropped.
    EXPECT_EQ(rightfulSlot({1, 2, 3, 2}, 3), 2);
    // Slots 1 and 2 would both do for the first 2, and 1 is the nearer.
    EXPECT_EQ(rightfulSlot({2, 1, 2, 3}, 0), 1);
}

TEST_F(Conversion, AWinUploadsItsRecords) {
    beginTwoTowers("practice", 4);
    drop(0, 1, 1);
    // Six seconds exceed the speedy limit of 4, so the next drop earns no speedy marks.
    wait(6);
    drop(0, 2, 0);
    waitForText("COMPLETE SET  +150");
    // This is the one wrong drop: 40 has the lowest sequence of its tower but is put on top of 50.
    // It also costs the second tower its complete set, so the bonus of 150 is earned once.
    drop(1, 1, 1);
    press("continue");
    drop(1, 2, 2);
    drop(1, 3, 3);
    Json upload = expectWin();

    // 4 x 100, one complete set of 150, and 2 for each whole second left.
    const Json& attempt = upload["game_attempt_data"];
    // Only whole seconds count: 11.5 s spent leaves 88.5, which is cut to 88 and pays 176.
    const int timeBonus = 2 * truncate(100 - attempt["time_spent"].number());
    EXPECT_NEAR(attempt["time_spent"].number(), 11.5, 1.5);
    EXPECT_EQ(textOf("win page/panel/result/score"), std::to_string(400 + 150 + timeBonus));
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 400);
    EXPECT_EQ(attempt["marks"]["remaining_time"].integer(), timeBonus);
    // A time bonus of about 176 makes the score about 726, between the thresholds of 500 and 900.
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["correct_count"].integer(), 6) << "the two blocks that the game placed count too";
    EXPECT_EQ(attempt["passed"].boolean(), true);

    ASSERT_EQ(upload["sections"].size(), 1u) << "the winning section has no record";
    const Json& items = upload["sections"][0]["items"];
    // Item 0 is the block that the game placed, which is why its normal marks are 0 below.
    const auto mark = [&](int item, const char* kind) {
        return items[item]["option_attempt_data"]["marks"][kind].integer();
    };
    // The 20 marks shrink to nothing over 4 seconds, 5 a second, and are cut to a whole number: a
    // drop after 1.3 s earns 13.
    const int speedy = truncate(20 - 5 * items[1]["option_attempt_data"]["time_spent"].number());
    EXPECT_GT(speedy, 0);
    EXPECT_EQ(items[2]["id"].integer(), 13);
    EXPECT_EQ(std::tuple(mark(0, "normal"), mark(1, "normal"), mark(2, "normal")), std::tuple(0, 100, 100));
    EXPECT_EQ(std::tuple(mark(1, "speedy"), mark(2, "speedy")), std::tuple(speedy, 0))
        << "a slow drop earns none";
    EXPECT_EQ(upload["sections"][0]["section_attempt_data"]["marks"]["speedy"].integer(), speedy);
}

TEST_F(Conversion, ASectionRecordCarriesTheSpeedyMarksOfTheLevelSoFar) {
    beginTwoTowers("practice", 6, 100, true);
    drop(0, 1, 1);
    drop(0, 2, 0);
    drop(1, 1, 0);
    // 45 shares its sequence with 50, so it is right beneath it as well as on top of it.
    drop(1, 2, 1);
    drop(1, 3, 3);
    // The sixth right drop wins inside the third tower, so the two towers before it are the ones
    // with records.
    drop(2, 1, 1);
    const Json upload = expectWin();

    ASSERT_EQ(upload["sections"].size(), 2u);
    // The sum is declared outside the loop over the sections because it must not start again at
    // zero with the second one.
    int speedy = 0;
    for (const Json& section : upload["sections"].items()) {
        for (const Json& item : section["items"].items())
            speedy += *item["option_attempt_data"]["marks"]["speedy"].integer();
        EXPECT_EQ(section["section_attempt_data"]["marks"]["speedy"].integer(), speedy)
            << "the server counts on this running total";
    }
    EXPECT_GT(*upload["sections"][0]["section_attempt_data"]["marks"]["speedy"].integer(), 0);
}

TEST_F(Conversion, AWrongDropIsExplainedAndRunningOutOfBlocksLoses) {
    // Five right drops are needed and there are just five blocks to drag, so a single mistake
    // makes the win impossible.
    beginTwoTowers("learning", 5);
    // 30 belongs on top of 20 and is dropped beneath it.
    drop(0, 1, 0);
    waitForText("Up");
    closeHelp();
    waitForText("Tap to continue");
    wait(0.6f);
    picture("explained");
    // The game has moved 30 to its rightful place on top, and the hint shows the lower text of
    // that block.
    EXPECT_EQ(values(), "30 20 ");
    EXPECT_EQ(textOf("hint"), "= c");
    press("continue");
    drop(0, 2, 0);
    drop(1, 1, 0);
    drop(1, 2, 1);
    drop(1, 3, 3);
    expectLoss();
    // The four right drops that follow use up the blocks, and the loss must come from that and not
    // from the clock.
    EXPECT_FALSE(reads("Time's up"));
}

TEST_F(Conversion, AfterTheTimeOutNoDropCanWin) {
    // A single right drop would win, so the drop made below, once the bar has begun to fall, shows
    // that a win is no longer possible.
    beginTwoTowers("practice", 1, 5);
    waitFor("piece");
    wait(0.5f);
    picture("fall");
    drop(0, 1, 1);
    expectLoss();
    picture("loss");
    EXPECT_TRUE(reads("Time's up") && heard("ui/timer_blink"));
    EXPECT_FALSE(heard("game/right"));
    int endings = 0;
    // The telemetry holds one JSON document a line; the comparison adds 1 for each line that
    // reports the end of the game.
    for (const std::string& line : split(trim(dataDir.read("telemetry.jsonl")), '\n'))
        endings += Json::parse(line)["parameters"]["set_type"].string() == "game_end";
    EXPECT_EQ(endings, 1) << "every piece of the bar lands, and the level still ends once";
}

TEST_F(Conversion, PauseStopsTheClockAndTheBlocksEvenDuringACheck) {
    beginTwoTowers("practice", 2, 6);
    // The point lies 40 pixels above the middle of the cart, where the waiting block can be
    // gripped. It is kept so that the same grip can be tried again during the pause.
    const Vec2 cart = waitFor("cart").rect.centre() - Vec2{0, 40};
    wait(1.2f);
    drag(cart, {270, 400}, 0.3f, 0.2f);
    // The tap follows the drop at once, so that the pause falls into the check of the block.
    tap(find("pause")->rect.centre());
    // Twenty seconds would use up the clock of 6 if it ran on.
    wait(20);
    picture("pause");
    drag(cart, {270, 700}, 0.3f, 0.2f);
    press("resume");
    wait(0.5f);
    // 30 has settled on 20 and 10 waits on the cart, so the drag made during the pause moved
    // nothing.
    EXPECT_EQ(values(), "30 20 10 ");
    drop(0, 2, 0);
    EXPECT_EQ(expectWin()["game_attempt_data"]["marks"]["normal"].integer(), 200);
}

TEST_F(Conversion, OnlyTheBlockThatIsOutMovesAndOnlyAboveTheLine) {
    beginTwoTowers("practice", 4);
    wait(1.5f);
    // 20 already stands in the tower and must not follow the pointer.
    drag(findText("20")->rect.centre(), {270, 300}, 0.3f, 0.2f);
    const Vec2 waiting = findText("30")->rect.centre();
    drag(waiting, {270, 300}, 0.05f);
    // This drag ends just 30 pixels higher than it began, which is too low to count as a drop.
    drag(waiting, waiting - Vec2{100, 30}, 0.3f, 0.2f);
    wait(1);
    EXPECT_NEAR((findText("30")->rect.centre() - waiting).length(), 0, 0.5);
    EXPECT_EQ(textOf("points"), "0");
    EXPECT_FALSE(heard("game/wrong"));

    // Between two sections nothing is out, and the finished tower cannot be played again.
    drop(0, 1, 1);
    drop(0, 2, 0);
    waitForText("COMPLETE SET  +150");
    for (const char* value : {"10", "30"})
        drag(findText(value)->rect.centre(), {270, 300}, 0.3f, 0.2f);
    waitForText("Second");
    wait(1);
    // Two right drops of 100 each: the drags between the sections added nothing, and the 150 for
    // the set is not in this figure.
    EXPECT_EQ(textOf("points"), "200");
}

TEST_F(Conversion, WhileABlockIsHeldTheBlocksAboveItsGapStayInView) {
    beginTwoTowers("practice", 4);
    drop(0, 1, 1);
    wait(3);
    const float pitch = findAll("face").front().rect.height();
    const float base = find("site/base")->rect.min.y;
    const Vec2 cart = findText("10")->rect.centre();
    const auto faceOf = [&](const char* block) { return waitFor(format("tower/{}/face", block)).rect; };
    // Carries the block from the cart through these heights of its middle, in slots above the base, and
    // returns where the pointer and the gap are at the last.
    const auto holdAlong = [&](const std::vector<float>& path) {
        down(cart);
        wait(0.2f);
        Vec2 at = cart;
        for (const float slots : path) {
            const Vec2 to{cart.x, base - slots * pitch};
            // Each leg is made in twelve small moves, so the pointer passes through the heights in
            // between and the gap can follow it.
            for (int i = 1; i <= 12; ++i)
                move(at + (to - at) * (static_cast<float>(i) / 12));
            at = to;
        }
        wait(0.3f);
        // The block in hand is 1; blocks 2 and 3 are the ones standing in the tower.
        const Rect held = faceOf("1");
        const Rect gap = waitFor("gap").rect;
        for (const char* block : {"2", "3"}) {
            const Rect face = faceOf(block);
            // A standing block may be below the gap, which is a larger y, and be covered by the
            // held one. Otherwise it must clear both the held block and the gap completely.
            EXPECT_TRUE(face.centre().y > gap.centre().y ||
                        (face.max.y <= held.min.y && face.max.y <= gap.min.y))
                << block;
        }
        return std::pair{at, gap};
    };
    // Flush on 30, half over it, flush on 20, half over it, under it, and back down from above.
    const std::vector<std::vector<float>> paths = {{2.5f}, {2},          {1.5f},      {1},
                                                   {0.4f}, {3.5f, 2.3f}, {3.5f, 1.2f}};
    // The standing blocks fill the heights 0 to 1 and 1 to 2. A held block with its middle at 2.5
    // spans 2 to 3 and so sits flush on the upper one, while at 2 it covers half of it.
    for (const std::vector<float>& path : paths) {
        SCOPED_TRACE(path.back());
        holdAlong(path);
        // Letting go over the cart puts the block back without a drop, so every path starts from
        // the same tower.
        move(cart);
        wait(0.2f);
        up(cart);
        wait(0.5f);
    }
    // Let go flush on 30, the block takes the gap that was shown: under 30.
    const auto [at, gap] = holdAlong({2.5f});
    up(at);
    EXPECT_NEAR(faceOf("1").centre().y, gap.centre().y, 1);
    EXPECT_EQ(values(), "30 10 20 ");
}

TEST_F(Conversion, ATallTowerStillFitsUnderTheQuestion) {
    server.alterLevel(103, [](Json& file) {
        Json& options = at(file, "question_input/sections/0/options") = Json::array();
        for (const int number : {5, 9, 1, 7, 3, 8, 2, 6, 4, 10}) {
            options.push(Json::object());
            options.items().back().add("upper", std::to_string(number) + " cm");
            options.items().back().add("sequence", number);
        }
        // Ten blocks less the one that the game places leave nine to drop.
        at(file, "rules/limiter").add("options", 9);
    });
    botFor("conversion")(*this, begin(103));
    // 10 cm comes last and has the highest sequence, so it ends up on top; its upper edge has to
    // stay below the lower edge of the question card.
    EXPECT_GT(findText("10 cm")->rect.min.y, find("question card")->rect.max.y);
    expectWin();
}

TEST_F(Conversion, UnplayableContentIsRefused) {
    expectRefused(101, [](Json& file) { at(file, "question_input/sections") = Json::array(); });
    expectRefused(102, [](Json& file) { at(file, "question_input/sections/1").remove("options"); });
}

TEST_F(Conversion, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Conversion, TheSampleLevelFitsEveryScreen) {
    const Json section = begin(102)["question_input"]["sections"][0];
    for (const std::size_t option : {1, 2})
        dropAt(*this, section["options"][option], slotOf(section, option));
    wait(3);
    // The fourth block is gripped and not let go, so that the gap is still open while the pictures
    // are taken.
    down(findText(section["options"][3]["upper"].string())->rect.centre());
    wait(0.2f);
    move({330, 520});
    wait(0.4f);
    picturesAtEverySize("dragging");
    EXPECT_TRUE(sees("gap"));
}

} // namespace
} // namespace tolvan::conversion
