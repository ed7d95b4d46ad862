/*
 * Checks how discount content is read and then plays whole levels through the test harness,
 * comparing marks, lives, timers and uploaded records with figures worked out by hand. Most tests
 * put three short rounds into level 1203 and keep its sections, from which the later taps pick a
 * card by section and option. Cards are named by their position in the document, which differs
 * from the order in which they are due. Several tests depend on exact thinking times, measured
 * from the moment a card can be tapped.
 */
#include "engine/base/format.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/level/level_content.h"
#include "frame/report/graph_controller.h"
#include "games/discount/bot.h"
#include "games/discount/content.h"
#include "games/game_test.h"

#include <algorithm>

namespace tolvan::discount {
namespace {

// In the first round the second option is due first, while the other two rounds list their cards
// in order. Some numbers are written as text, such as the section id "2" and the sequence "2", and
// the content must still load.
const char* const threeRounds = R"({"id": 1, "title": "", "lives": "9", "time": {"total": 1, "section": 1},
    "sections": [
    {"id": 1, "question": "First \\pm", "audio_url": "", "hint": "",
     "hint_structure": {"pages": [{"lines": ["Halve it"]}]}, "options": [
        {"id": 11, "upper": "20", "lower": "", "attempted": "Pay 20", "sequence": "2"},
        {"id": 12, "upper": "30", "lower": "\\frac{1}{2} off", "attempted": "Pay 15", "sequence": 1}]},
    {"id": "2", "question": "Second", "audio_url": "", "hint": "", "hint_structure": null, "options": [
        {"id": 21, "upper": "40", "lower": "", "attempted": "Pay 40", "sequence": 1},
        {"id": 22, "upper": "50", "lower": " ", "attempted": "Pay 50", "sequence": 2}]},
    {"id": 3, "question": "Third", "audio_url": "", "hint": "", "options": [
        {"id": 31, "upper": "60", "lower": "", "attempted": "Pay 60", "sequence": 1},
        {"id": 32, "upper": "70", "lower": "", "attempted": "Pay 70", "sequence": 2}]}]})";

class Discount : public GameTest {
protected:
    Discount() : GameTest("discount") {}

    /// Ten seconds a round; 10 a card, 100 a life, and up to 10 for a tap within 5 seconds.
    void beginThreeRounds(const char* mode, double roundsToWin, double lives = 3) {
        server.alterLevel(1203, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(threeRounds));
            file.add("rules", Json::parse(R"({"base": "discount", "limiter": {"time": {"per_question": 10}},
                "marks": {"normal": {"attempt": 10}, "speedy": {"time_limit": 5, "max_marks": 10}},
                "end_screen": {"star_thresholds": {"two_star": 250, "three_star": 350}}})"));
            at(file, "rules/limiter").add("questions", roundsToWin);
            at(file, "rules/limiter").add("lives", lives);
        });
        sections_ = begin(1203)["question_input"]["sections"];
    }

    /// Thinks for that long once the card can be tapped, and taps it.
    void tapCard(int section, int option, float thinking = 0) {
        // The place is taken before the thinking time, so the card has to stay where it is until
        // the tap.
        const Vec2 place = awaitCard(*this, sections_[section]["options"][option]);
        wait(thinking);
        tap(place);
    }

    long showing(std::string_view sprite) const { return std::ranges::count(look(), sprite, &Seen::sprite); }
    // Lives are counted by the empty hearts on the screen.
    long livesLost() const { return showing("ui/heart_empty"); }

    void pauseFor(float seconds) {
        press("pause");
        wait(seconds);
        press("resume");
    }

    // Set when the three rounds begin, so a card cannot be tapped by its numbers before that.
    Json sections_;
};

/// The normal and the speedy marks of an attempt record.
std::pair<double, double> marksOf(const Json& attempt) {
    return {attempt["marks"]["normal"].number(), attempt["marks"]["speedy"].number()};
}

TEST(DiscountContent, OnlyACardsTextsLoseTheirDoubledBackslashes) {
    const std::vector<SectionsOfDiscount> sections = GetJsonData(Json::parse(threeRounds));
    // The question keeps both of its backslashes, while the lower text of a card is left with one.
    EXPECT_EQ(sections[0].Question, R"(First \\pm)");
    EXPECT_EQ(sections[0].ItemsList[1].Lower, R"(\frac{1}{2} off)");
    EXPECT_FALSE(sections[1].ItemsList[0].isDiscount());
    EXPECT_TRUE(sections[1].ItemsList[1].isDiscount()) << "even a space makes a discount card";
}

TEST(DiscountContent, UnsoundDocumentsAreRefused) {
    // Each pair names a place in the document and the value put there. A sequence of 3 leaves a
    // gap after 1, and a second 1 is a duplicate; both are refused.
    for (const auto& [path, value] : {std::pair{"sections", "[]"},
                                      {"id", R"("1")"},
                                      {"time", "{}"},
                                      {"sections/1/options", "[]"},
                                      {"sections/1/options/0/id", R"("21")"},
                                      {"sections/1/options/0", R"({"id": 21, "sequence": 1})"},
                                      {"sections/1/options/1/sequence", "3"},
                                      {"sections/1/options/1/sequence", "1"}}) {
        // Every case starts from a fresh document, so one fault cannot hide another.
        Json document = Json::parse(threeRounds);
        at(document, path) = Json::parse(value);
        EXPECT_THROW(GetJsonData(document), UnplayableContent) << path;
    }
}

TEST_F(Discount, AWinUploadsItsRecords) {
    beginThreeRounds("practice", 2.9, 3.5);
    waitForText("ROUND 1 OF 2");
    // The points fall from 10 to 0 over 5 seconds, 2 a second: 3.3 s left give 6.6, which is cut
    // to 6.
    tapCard(0, 1, 1.7f);
    EXPECT_EQ(textOf("speedy"), "SPEEDY ANSWER +6");
    // The thinking time alone takes the clock past 5 seconds, so neither this card nor the
    // finished round earns speedy points.
    tapCard(0, 0, 6.5f);
    // 50 is due second, so tapping it first is the one mistake and costs a life.
    tapCard(1, 1, 0.2f);
    tapCard(1, 0);
    tapCard(1, 1);
    waitForText("SPEEDY ANSWER + 24\nLIVE REMAINING BONUS + 200");
    picture("bonus");
    const Json upload = expectWin();
    wait(1);
    picture("win");
    // Five taps and two finished rounds give seven verdicts; the third and the last belong to the
    // rounds.
    EXPECT_EQ(report().lstStatus, (std::vector{true, true, true, false, true, true, true}));
    EXPECT_TRUE(heard("discount/deal") && heard("discount/till") && heard("game/wrong"));

    // Three cards and two rounds score; the card that was pointed out does not. Speedy: 6, then 9 + 9.
    const Json& attempt = upload["game_attempt_data"];
    // 50 normal marks, 24 speedy ones and 2 lives at 100 make 274, enough for two stars but not
    // for three.
    EXPECT_EQ(textOf("win page/panel/result/score"), "274");
    EXPECT_EQ(marksOf(attempt), std::pair(50., 24.));
    EXPECT_EQ(attempt["marks"]["remaining_lives"].integer(), 200);
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["correct_count"].integer(), 4);
    EXPECT_EQ(attempt["passed"].boolean(), true);
    EXPECT_NEAR(attempt["time_spent"].number(), 8.95, 0.15);

    const Json& sections = upload["sections"];
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(marksOf(sections[0]["section_attempt_data"]), std::pair(30., 6.));
    // The normal marks run on from the first section, 30 + 20, whereas the speedy marks are those
    // of this section alone.
    EXPECT_EQ(marksOf(sections[1]["section_attempt_data"]), std::pair(50., 18.));
    EXPECT_NEAR(sections[0]["section_attempt_data"]["time_spent"].number(), 8.55, 0.1);
    std::string taps;
    for (const Json& item : sections[1]["items"].items()) {
        const Json& tap = item["option_attempt_data"];
        taps += format("{} {} {} {}; ", item["id"].text(), tap["passed"].text(), marksOf(tap).first,
                       marksOf(tap).second);
    }
    // The first two taps still carry the 6 points awarded in round 1, and the last one shows the
    // new 9. Card 21 is recorded with 10 marks although it was pointed out and adds nothing to the
    // score.
    EXPECT_EQ(taps, "22 false 0 6; 21 true 10 6; 22 true 10 9; ");
}

TEST_F(Discount, ATapJustBeforeExpiryLeavesOneOutcomeASection) {
    beginThreeRounds("practice", 2);
    // The right card is tapped 0.15 s before the 10 seconds are up, and the round, still lacking
    // its second card, then runs out.
    tapCard(0, 1, 9.85f);
    waitUntil([&] { return showing("discount/receipt.wrong") == 1; }, "the answer card to fall");
    wait(0.3f);
    picture("time-out");
    EXPECT_TRUE(heard("discount/time_over"));

    waitForText("ROUND 2 OF 2");
    tapCard(1, 0);
    EXPECT_EQ(showing("discount/receipt.plain"), 1) << "the reused answer card is as new";
    // This tap completes the round just before the limit, so the timer must not take a life as
    // well; the count below stays at 1.
    tapCard(1, 1, 9.65f);
    // The round number counts the sections shown, so it can pass the two that are needed when one
    // was lost.
    waitForText("ROUND 3 OF 2");
    EXPECT_EQ(livesLost(), 1);
    playSection(*this, sections_[2]);

    const Json sections = expectWin()["sections"];
    ASSERT_EQ(sections.size(), 2u) << "a time-out leaves no record";
    EXPECT_EQ(sections[0]["id"].integer(), 2);
    EXPECT_EQ(sections[0]["items"].size(), 2u);
    // The count runs on through the level: one right tap in the lost round and two in this one.
    EXPECT_EQ(sections[0]["section_attempt_data"]["correct_count"].integer(), 3);
    EXPECT_FLOAT_EQ(sections[0]["section_attempt_data"]["time_spent"].number(), 10);
}

TEST_F(Discount, ResumeOpensNothingThatWasClosed) {
    beginThreeRounds("practice", 2);
    const Vec2 wrongCard = awaitCard(*this, sections_[0]["options"][0]);
    // Twice the time of a round passes in the pause, and the card must still be there to tap.
    pauseFor(20);
    wait(0.1f);
    tap(wrongCard);
    pauseFor(0);
    // The first tap closed the cards, and the pause in between must not open them again.
    tap(wrongCard);
    // After a wrong tap the timer stands still, or 15 seconds would cost a second life.
    wait(15);
    EXPECT_EQ(livesLost(), 1) << "no second tap passed, and the timer waits for a right one";

    tapCard(0, 1);
    pauseFor(1);
    // The right tap has set the timer going again; now it runs out and takes the second life.
    waitUntil([&] { return livesLost() == 2; }, "the timer to run out", 11);
    // A pause during the time-out must not take another life or disturb the next round.
    pauseFor(0);
    awaitCard(*this, sections_[1]["options"][0]);
    EXPECT_EQ(livesLost(), 2);
    playSection(*this, sections_[1]);
    // A pause between two rounds must not use up the timer of the one to come.
    pauseFor(20);
    playSection(*this, sections_[2]);
    expectWin();
    EXPECT_FALSE(sees("loss page"));
}

TEST_F(Discount, LosingTheLastLifeEndsTheLevelOnceItsHintIsRead) {
    beginThreeRounds("learning", 1, 2);
    for (int life = 0; life < 2; ++life) {
        // This card is due second, so tapping it costs a life both times.
        tapCard(0, 0);
        waitForText("Halve it");
        picture("hint");
        wait(3);
        // The second pass takes the last life, and even then the loss page has to wait while the
        // hint is open.
        EXPECT_FALSE(sees("loss page"));
    }
    expectLoss();
    picture("loss");
}

/// How long the child leaves the hint of a wrong tap open, and the speedy points that the rest of the
/// round then earns.
struct HeldHint {
    float seconds;
    double speedy;
};

// Joins the fixture with a parameter, so that one test body runs for each length of time the hint
// is held.
struct DiscountHint : Discount, testing::WithParamInterface<HeldHint> {};

TEST_P(DiscountHint, LeavesTheSpeedyClockRunningOnceTheWrongTapIsAnswered) {
    beginThreeRounds("learning", 1);
    tapCard(0, 0);
    waitForText("Halve it");
    wait(GetParam().seconds);
    closeHelp();
    // The card that was pointed out earns nothing; the last card and the round are speedy while the
    // clock is under its limit of 5 seconds.
    tapCard(0, 1);
    tapCard(0, 0);
    const Json upload = expectWin();
    // The last card and the round can earn 10 each and together lose about 4 points a second.
    // Holding the hint for 3.5 s costs 7 of the 19 points, under two seconds of clock, because the
    // rest passes during the reaction.
    EXPECT_EQ(upload["game_attempt_data"]["marks"]["speedy"].number(), GetParam().speedy);
}

// Closed at once, the hint leaves the clock where the reaction to the wrong tap stopped it, and both
// awards are nearly full. Left open after the reaction, it lets the clock run on, in the end past the limit.
INSTANTIATE_TEST_SUITE_P(Held, DiscountHint,
                         testing::Values(HeldHint{0, 19}, HeldHint{3.5f, 12}, HeldHint{9, 0}),
                         [](const auto& held) { return format("{}ds", truncate(held.param.seconds * 10)); });

TEST_F(Discount, RunningOutOfSectionsLoses) {
    beginThreeRounds("practice", 3);
    playSection(*this, sections_[0]);
    // Nothing is tapped in the second round, which runs out on its own. Only two of the three
    // rounds needed can then be won.
    waitForText("Third");
    playSection(*this, sections_[2]);
    expectLoss();
    EXPECT_EQ(resultTree().sections.size(), 2u) << "the last section is recorded once";
}

TEST_F(Discount, ATimeOutOnTheLastLifeLosesEvenWithNothingToWin) {
    // Zero rounds to win must not count as a win when the only life is lost.
    beginThreeRounds("practice", 0, 1);
    expectLoss();
    // Unlike a time-out with lives left, the one that ends the level is recorded, with the full 10
    // seconds.
    EXPECT_EQ(resultTree().sections.at(0).section_attempt_data.time_spent, 10);
}

TEST_F(Discount, AnIntroductionHintHoldsTheTimerBack) {
    beginThreeRounds("introduction", 1);
    waitForText("Halve it");
    pauseFor(1);
    // Fifteen seconds exceed the 10 of a round, yet all three lives are left at the end: 3 x 100.
    wait(15);
    playSection(*this, sections_[0]);
    EXPECT_EQ(expectWin()["game_attempt_data"]["marks"]["remaining_lives"].integer(), 300);
}

TEST_F(Discount, LeavingDuringTheLastLearningHintKeepsTheWin) {
    beginThreeRounds("learning", 1);
    playSection(*this, sections_[0]);
    // The round is already won when its hint opens, so leaving now must still upload the result,
    // once.
    waitForText("Halve it");
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Discount, MoreThanSixCardsGetRoomOnTheShelves) {
    server.alterLevel(1203, [](Json& file) {
        Json& options = at(file, "question_input/sections/0/options");
        // The copies share their lower text, so the new upper texts are what lets a card be found.
        options.items().resize(mostCards, Json(options[0]));
        for (int index = 0; index < mostCards; ++index) {
            options.items()[index].add("upper", format("₹{}00", index + 1));
            // The sequences run backwards: the first card is due last, and the bot has to tap from
            // the end of the list.
            options.items()[index].add("sequence", mostCards - index);
        }
        at(file, "rules/limiter").add("questions", 1);
    });
    const Json level = begin(1203);
    wait(3);
    picture("twelve");
    botFor("discount")(*this, level);
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), mostCards);
}

TEST_F(Discount, UnplayableContentIsRefused) {
    // A sequence has to be a number; in the next line it is the lives that must not be zero.
    expectRefused(1201, [](Json& file) { at(file, "question_input/sections/2/options/1/sequence") = "two"; });
    expectRefused(1202, [](Json& file) { at(file, "rules/limiter").add("lives", 0); });
}

TEST_F(Discount, TheFirstVisitShowsThreeInstructionPages) {
    open(1201);
    skipDialogue();
    pictureInstructionPages();
    press("play");
    waitForText("ROUND 1 OF 3");
}

TEST_F(Discount, EverySampleLevelCanBeWon) {
    expectEveryLevelWinnable();
}

TEST_F(Discount, TheFirstLevelCanStillBeWonAfterThreeWrongTaps) {
    const Json sections = begin(1201)["question_input"]["sections"];
    for (std::size_t index = 0; index < sections.size() && !ended(); ++index) {
        if (index < 3) {
            const auto& options = sections[index]["options"].items();
            // The first card due has sequence 1, so a card with another sequence is a wrong first
            // tap.
            tap(awaitCard(*this, *std::ranges::find_if(options, [](const Json& option) {
                return option["sequence"].number() != 1;
            })));
            // The index starts at 0, so after the mistake in section 0 one heart must be empty.
            waitUntil([&] { return livesLost() == static_cast<long>(index) + 1; }, "a life to go");
        }
        // The rest of the section is then played rightly, so the three mistakes cost lives but no
        // rounds.
        playSection(*this, sections[index]);
    }
    expectWin();
}

TEST_F(Discount, AWrongTapPointsOutTheCardThatWasDueOnEveryScreen) {
    const Json sections = begin(1203)["question_input"]["sections"];
    playSection(*this, sections[0]);
    waitForText("ROUND 2 OF 4");
    wait(3.5f);
    picture("dealt");
    playSection(*this, sections[1]);
    const Json& options = sections[2]["options"];
    // The options at 4 and 3 are the first two due. The tap on option 1 further down is wrong,
    // because option 5 is due by then.
    tap(awaitCard(*this, options[4]));
    tap(awaitCard(*this, options[3]));
    wait(0.4f);
    picturesAtEverySize("right");
    tap(awaitCard(*this, options[1]));
    wait(2.4f);
    picture("wrong");
    EXPECT_EQ(showing("discount/note.wrong"), 1);
    EXPECT_EQ(showing("discount/tag.right"), 1);
    tap(awaitCard(*this, options[5]));
    // Tapping the card that was pointed out clears both marks from the shelves.
    EXPECT_EQ(showing("discount/note.wrong") + showing("discount/tag.right"), 0);
    EXPECT_FALSE(sees("backdrop"));
}

} // namespace
} // namespace tolvan::discount
