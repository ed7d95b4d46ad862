/*
 * Plays levels through the screen and checks lives, points, hints, pauses and uploads. Many tests
 * put the same two small sections into level 903, open a section's card and then tap its bubbles
 * by option index. Where the marks matter, the taps come at set times, so that speedy points and
 * seconds can be worked out by hand; elsewhere the bot's patient tap is enough. Others play the
 * sample levels, or break one and expect it to be refused.
 */
#include "engine/base/format.h"
#include "games/game_test.h"
#include "games/tapping/bot.h"
#include "games/tapping/results.h"

#include <cmath>

namespace tolvan::tapping {
namespace {

/// Right, wrong, right; then wrong, right.
const char* const twoSections = R"({"time": {"total": 60}, "correct_count": 3,
    "content_report": [{"id": 1, "title": "Evens", "sub_title": ""}],
    "sections": [
    {"id": 7, "question": "First", "tip": "Halve it", "options": [
        {"id": 1, "answer": "2", "correct": true},
        {"id": 2, "answer": "3", "correct": false, "hint_structure": {"pages": [{"lines": ["Three is odd"]}]}},
        {"id": 1, "answer": "4", "correct": true}]},
    {"id": 8, "question": "Second", "tip": "Again", "options": [
        {"id": 3, "answer": "5", "correct": false},
        {"id": 4, "answer": "6", "correct": true, "hint_structure": {"pages": [{"lines": ["Six is even"]}]}}]}]})";

class Tapping : public GameTest {
protected:
    Tapping() : GameTest("tapping") {}

    // With 0 lives there is no limit on mistakes, and only the time ends the level early.
    void beginTwoSections(const char* mode, int lives = 3, int seconds = 60) {
        server.alterLevel(903, [&](Json& file) {
            file.add("practice_mode", mode);
            file.add("question_input", Json::parse(twoSections));
            // The limiter and its time are already in the text, so that the lines below have
            // objects to add the lives and seconds to.
            file.add("rules", Json::parse(R"({"base": "tapping", "limiter": {"time": {}},
                "marks": {"speedy": {"time_limit": 5, "max_marks": 20}, "remaining_lives": 50},
                "end_screen": {"star_thresholds": {"two_star": 700, "three_star": 900}}})"));
            at(file, "rules/limiter").add("lives", lives);
            at(file, "rules/limiter/time").add("per_game", seconds);
        });
        begin(903);
    }

    // Taps once, a set time after the bubble is first seen, so the speedy points are known
    // beforehand. The bot's tap would not do here, since it waits for the whole bubble and tries
    // again after a miss.
    void tapAfter(int option, float secondsInView) {
        waitFor(bubble(option));
        wait(secondsInView);
        tap(find(bubble(option))->rect.centre());
    }

    // Throws if nothing of that name is in view, so a vanished bubble fails the test.
    float topOf(std::string_view name) const { return find(name).value().rect.min.y; }

    int hearts() const {
        int count = 0;
        // Only a life that is still held shows this sprite, so lost ones drop out of the count.
        for (const Seen& seen : look())
            count += seen.sprite == "ui/heart";
        return count;
    }
};

TEST(SpeedyPoints, FallToNothingAtTheLimit) {
    // The 20.9 counts as 20. At 2.4 seconds, 20 x (5 - 2.4) / 5 = 10.4 gives 10 points.
    const Speedy rule{5, 20.9f};
    for (const auto& [seconds, points] : {std::pair{0.f, 20}, {1, 16}, {2.4f, 10}, {4, 4}, {5, 0}})
        EXPECT_EQ(speedyPoints(rule, seconds), points) << seconds;
    // At the limit itself there is an award of 0 points, but past it there is none at all. A limit
    // of 0 gives none even for an instant tap.
    EXPECT_EQ(speedyPoints(rule, 5.1f), std::nullopt);
    EXPECT_EQ(speedyPoints({0, 20}, 0), std::nullopt);
}

TEST_F(Tapping, AWinUploadsItsRecords) {
    beginTwoSections("practice");
    waitForText("Tip : Halve it");
    wait(5);
    openCard(*this);
    waitForText("001");
    // After 1.1 seconds in view this earns 20 x (5 - 1.1) / 5 = 15.6, cut to 15.
    tapAfter(0, 1.1f);
    waitForText("SPEEDY ANSWER + 15");
    EXPECT_EQ(textOf("score/points"), "052");
    // The wrong bubble floats away at 12.5 s, and the last is gone a second after its slow tap, at 13.3 s.
    tapAfter(2, 6.1f);
    waitForText("Tip : Again");
    // The wrong bubble floated away untouched, which costs no life.
    EXPECT_EQ(hearts(), 3);
    openCard(*this);
    // This bubble is a wrong one, so the tap leaves two lives, worth 50 each.
    tapAfter(0, 2);
    // This section is over at 6.5 s.
    tapAfter(1, 2.35f);
    // The last tap earned 20 x (5 - 2.35) / 5 = 10.6, cut to 10, which makes 25 with the 15 from
    // before.
    waitForText("LIVE REMAINNG BONUS + 100\nSPEEDY ANSWER BONUS + 25");
    // Each tick is worth 100, so eight of them make 800.
    EXPECT_EQ(textOf("score/points"), "800") << "five ticks and three";
    const Json upload = expectWin();
    // 800 for the ticks, 100 for the lives and 25 for speed. That is above 900, hence three stars.
    EXPECT_EQ(textOf("win page/panel/result/score"), "925");

    // Whole seconds, right answers, normal marks and speedy marks.
    const auto summary = [](const Json& attempt) {
        return std::vector{truncate(attempt["time_spent"].number()), *attempt["correct_count"].integer(),
                           *attempt["marks"]["normal"].integer(), *attempt["marks"]["speedy"].integer()};
    };
    const Json& attempt = upload["game_attempt_data"];
    // The game's time is the limit less the whole seconds left. About 19.8 seconds in play leave
    // 40.2 of 60, so it comes to 60 - 40 = 20, although the sections' own 13.3 and 6.5 are cut to
    // 13 and 6.
    EXPECT_EQ(summary(attempt), (std::vector{20, 3, 800, 25}));
    EXPECT_EQ(attempt["marks"]["remaining_lives"].integer(), 100);
    EXPECT_EQ(attempt["star_count"].integer(), 3);

    const Json &first = upload["sections"][0], &second = upload["sections"][1];
    EXPECT_EQ(summary(first["section_attempt_data"]), (std::vector{13, 2, 500, 15}));
    // The 800 is the running score at the end of this section, not the worth of its own three
    // ticks.
    EXPECT_EQ(summary(second["section_attempt_data"]), (std::vector{6, 1, 800, 10}));
    EXPECT_EQ(second["id"].integer(), 8);
    ASSERT_EQ(first["items"].size(), 2u) << "a wrong bubble that is left alone has no record";
    EXPECT_EQ(summary(first["items"][0]["option_attempt_data"]), (std::vector{1, 0, 100, 15}));
    EXPECT_EQ(summary(first["items"][1]["option_attempt_data"]), (std::vector{6, 0, 100, 0}))
        << "a slow tap earns no speedy marks";
    // A wrong bubble that is tapped does get a record, marked as not passed.
    EXPECT_EQ(second["items"][0]["id"].integer(), 3);
    EXPECT_EQ(second["items"][0]["option_attempt_data"]["passed"].boolean(), false);
}

TEST_F(Tapping, EscapesAndWrongTapsCostLivesUntilTheLevelIsLost) {
    beginTwoSections("practice");
    openCard(*this);
    tapBubble(*this, 1);
    EXPECT_EQ(hearts(), 2);
    EXPECT_TRUE(heard("tapping/bubble_lost"));
    wait(0.25f);
    picture("burst");
    // A right bubble that gets away costs a life, just as a wrong tap does.
    waitUntil([&] { return hearts() == 1; }, "the first bubble to escape");
    tapBubble(*this, 2);
    // The section ends only if both lost bubbles have sunk away.
    openCard(*this);
    // The wrong tap here takes the last life. Five seconds also give the next bubble time to come
    // into view, because it is tapped below.
    tapAfter(0, 5);
    EXPECT_TRUE(ended());
    tap(find(bubble(1))->rect.centre());
    wait(0.5f);
    EXPECT_TRUE(sees("bubools0/film") && sees("bubools1/film")) << "nothing bursts or pops any more";
    expectLoss();
    picture("loss");
}

TEST_F(Tapping, LastingUntilTheTimeIsUpWinsOnce) {
    // Lives are unlimited here, so the wrong tap does no harm and the 8 seconds decide the level.
    beginTwoSections("practice", 0, 8);
    openCard(*this);
    tapBubble(*this, 0);
    tapBubble(*this, 1);
    // This bubble goes only after the time is up, and must not bring on the next section.
    tapAfter(2, 1.4f);
    // The fish swim until the time runs out, and stand still from the frame in which the level ends.
    const auto fishAt = [&] { return find("distant fish").value().rect.centre(); };
    // Each round notes the place before it steps. When the level ends, one variable holds the
    // place just before the last frame and the other the place a frame earlier. These must differ,
    // while the place after the last frame must equal the former.
    Vec2 earlier, before = fishAt();
    for (int frames = 0; !ended() && frames < 60; ++frames) {
        earlier = std::exchange(before, fishAt());
        step(1);
    }
    ASSERT_TRUE(ended());
    EXPECT_NE(before, earlier);
    EXPECT_EQ(fishAt(), before);
    wait(2);
    // A win by time leaves out the school that crosses after a finished section.
    EXPECT_FALSE(sees("school/fish"));
    const Json upload = expectWin();
    EXPECT_EQ(upload["game_attempt_data"]["time_spent"].number(), 8);
    EXPECT_EQ(upload["game_attempt_data"]["marks"]["normal"].integer(), 300);
    // The first section was still open when the time ran out, so it has no record.
    EXPECT_EQ(upload["sections"].size(), 0u);
}

TEST_F(Tapping, APauseHoldsEverythingEvenJustAfterTheCardIsTapped) {
    beginTwoSections("practice", 3, 10);
    openCard(*this);
    press("pause");
    // The level lasts only 10 seconds, so a clock that ran on under the pause would end it here.
    wait(15);
    EXPECT_FALSE(sees(bubble(0)));
    EXPECT_EQ(textOf("score/points"), "000");
    press("resume");

    tapAfter(0, 3.5f);
    wait(0.3f);
    press("pause");
    // The places are noted two frames into the pause, when all movement has to be over.
    step(2);
    const auto places = [&] {
        // Rounding keeps a shift by a fraction of a unit from counting as movement.
        return std::vector{topOf(bubble(1)), topOf("distant fish"),
                           std::round(find("freed/fish/body")->rect.centre().x)};
    };
    const auto before = places();
    wait(15);
    EXPECT_EQ(places(), before);
    EXPECT_FALSE(ended());
    press("resume");
    wait(2);
    // A rising bubble's top gets smaller, since y grows downwards.
    EXPECT_LT(topOf(bubble(1)), before[0] - 100);
    EXPECT_FALSE(sees("freed/fish/body"));
}

TEST_F(Tapping, AMistakeIsExplainedAndResumeDoesNotCutTheHintShort) {
    beginTwoSections("learning");
    openCard(*this);
    tapBubble(*this, 1);
    waitForText("Three is odd");
    const float top = topOf(bubble(0));
    // Resume may close only the pause panel. The hint stays open and holds the bubbles still until
    // it is closed itself.
    press("pause");
    press("resume");
    wait(10);
    EXPECT_EQ(topOf(bubble(0)), top);
    closeHelp();
    wait(1);
    EXPECT_LT(topOf(bubble(0)), top - 30);
}

TEST_F(Tapping, AnIntroductionHintWaitsForThePauseButNotTheEnd) {
    beginTwoSections("introduction");
    openCard(*this);
    tapBubble(*this, 0);
    waitFor(bubble(1));
    // In this mode a hint opens without a tap on its bubble. The pause falls between the bubble's
    // arrival and its hint, and must hold the hint back.
    press("pause");
    wait(12);
    EXPECT_FALSE(reads("Three is odd"));
    press("resume");
    waitForText("Three is odd");
    // The hint may still be open and take a tap. The bot's tap repeats until the bubble's film is
    // gone, so no separate closing is needed.
    tapBubble(*this, 2);

    openCard(*this);
    tapBubble(*this, 0);
    // The last bubble goes before its hint is due. The win is certain then, and leaving must keep it,
    // so the level ends at once and the hint is left out.
    tapAfter(1, 0.6f);
    waitUntil([&] { return ended(); }, "the last bubble to go", 2);
    wait(4);
    EXPECT_FALSE(reads("Six is even"));
    expectWin();
}

TEST_F(Tapping, LeavingWhileTheLastSchoolCrossesKeepsTheWin) {
    // Nothing is tapped in this test, so the three right bubbles of both sections get away and
    // cost three lives. The usual three would lose the level.
    beginTwoSections("practice", 9);
    openCard(*this);
    // The second card comes up only after the first section's bubbles have gone.
    openCard(*this);
    waitFor(bubble(1));
    waitFor("school/fish");
    key(Key::Escape);
    waitForScene("Main");
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST_F(Tapping, APauseAsTheLastSectionEndsHoldsUpNeitherTheWinNorLeavingWithIt) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving" : "staying");
        // The server still holds the first round's upload in the second round, so new ones are
        // counted from here.
        const std::size_t uploads = server.uploads().size();
        beginTwoSections("practice");
        openCard(*this);
        tapAfter(0, 1.1f);
        tapAfter(2, 6.1f);
        openCard(*this);
        tapAfter(0, 2);
        tapAfter(1, 2.35f);
        // The tapped bubble goes a second later, so the section ends under the pause panel.
        press("pause");
        wait(2);
        EXPECT_TRUE(ended());
        EXPECT_FALSE(sees("pause panel") || sees("pause")) << "a won level has nothing left to pause";
        Json upload;
        if (leave) {
            key(Key::Escape);
            waitForScene("Main");
            ASSERT_EQ(server.uploads().size(), uploads + 1);
            upload = Json::parse(server.uploads().back());
        } else {
            waitFor("school/fish");
            upload = expectWin();
            // 700 for seven ticks, 25 for speed and 100 for two lives. That lies between 700 and
            // 900, hence two stars.
            EXPECT_EQ(textOf("win page/panel/result/score"), "825");
        }
        // As in the plain win, less the last second, which the pause held off, and its tick: seven ticks,
        // and 19.0 s in play, which the seconds left round up to 20.
        const Json& attempt = upload["game_attempt_data"];
        EXPECT_EQ(attempt["time_spent"].number(), 20);
        EXPECT_EQ(attempt["correct_count"].integer(), 3);
        EXPECT_EQ(attempt["marks"]["normal"].integer(), 700);
        EXPECT_EQ(attempt["marks"]["speedy"].integer(), 25);
        EXPECT_EQ(attempt["marks"]["remaining_lives"].integer(), 100);
        EXPECT_EQ(attempt["star_count"].integer(), 2);
        ASSERT_EQ(upload["sections"].size(), 2u);
        EXPECT_EQ(upload["sections"][1]["id"].integer(), 8);
        // The plain win's 6.5 seconds, less the one that the pause held off, are cut to 5.
        EXPECT_EQ(upload["sections"][1]["section_attempt_data"]["time_spent"].number(), 5);
    }
}

TEST_F(Tapping, UnplayableContentIsRefused) {
    const std::function<void(Json&)> faults[]{
        [](Json& file) { at(file, "question_input").remove("time"); },
        [](Json& file) { at(file, "question_input").add("sections", Json::array()); },
        [](Json& file) { at(file, "question_input/sections/1").remove("options"); },
        [](Json& file) { at(file, "rules/limiter/time/per_game") = Json(0); }};
    for (const auto& fault : faults) {
        Json sound;
        expectRefused(901, [&](Json& file) {
            // The whole file is kept before the fault goes in, and is put back afterwards, so that
            // each refusal has a single cause.
            sound = file;
            fault(file);
        });
        server.alterLevel(901, [&](Json& file) { file = sound; });
    }
}

TEST_F(Tapping, AFirstVisitLeadsFromTheCardThroughAHintToTheWin) {
    open(902);
    skipDialogue();
    pictureInstructionPages();
    press("play");
    wait(1);
    picturesAtEverySize("card");
    openCard(*this);
    tapBubble(*this, 0);
    wait(0.3f);
    picture("freed");
    waitFor(bubble(2));
    wait(2);
    picturesAtEverySize("play");
    tapBubble(*this, 1);
    // Bubble 1 is a wrong one, which brings up its hint. The right ones in this section are 0, 2
    // and 4.
    waitForText("A factor of 24 divides it with nothing left over.");
    wait(4);
    picture("hint");
    closeHelp();
    tapBubble(*this, 2);
    tapBubble(*this, 4);
    waitFor("school/fish");
    wait(1);
    picture("school");
    // The right options of the second and third sections. With three from the first, they make the
    // nine counted below. The first list names its type so that the type of the whole braced list
    // can be deduced.
    for (const std::vector<std::size_t>& rights : {std::vector<std::size_t>{1, 2, 5}, {0, 1, 4}}) {
        openCard(*this);
        for (const std::size_t option : rights)
            tapBubble(*this, option);
    }
    playUntil([&] { return ended(); }, "the last bubble to go");
    wait(3);
    picture("ending");
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 9);
    wait(2);
    picture("win");
}

TEST_F(Tapping, EveryLevelIsWinnable) {
    expectEveryLevelWinnable();
}

TEST_F(Tapping, TheFirstLevelCanStillBeWonAfterThreeWrongTaps) {
    const Json sections = begin(901)["question_input"]["sections"];
    int wrongTaps = 0;
    for (const Json& section : sections.items()) {
        openCard(*this);
        for (std::size_t option = 0; option < section["options"].size(); ++option) {
            const bool right = section["options"][option]["correct"].boolean() == true;
            // Right bubbles are all tapped, but wrong ones only until there have been three. With
            // options wrong, right, wrong, all three bubbles are tapped and the count stands at 2.
            if (right || wrongTaps < 3) {
                wrongTaps += !right;
                tapBubble(*this, option);
            }
        }
    }
    // Fails if the level has fewer than three wrong bubbles to tap.
    EXPECT_EQ(wrongTaps, 3);
    playUntil([&] { return ended(); }, "the last bubble to go");
    expectWin();
}

} // namespace
} // namespace tolvan::tapping
