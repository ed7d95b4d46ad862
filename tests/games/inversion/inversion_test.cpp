/*
 * Plays the balloon game through the real screen and checks its rules: selection, waves, pauses,
 * hints, losing, and the records that a win uploads. Most tests call beginWith to give level 803
 * known pairs and waves, let time pass with wait, and tap balloons by their release number. Among
 * the first four, 0 and 2 are blue and 1 and 3 are not, so 1 with 2 makes a wrong pair of two
 * colours, while 0 with 1 is right.
 */
#include "games/inversion/inversion_fixture.h"

namespace tolvan::inversion {
namespace {

// Both halves of a pair give its id: "+3" and "-3" are 3.
int idOf(const SeenBalloon& balloon) {
    return std::abs(std::stoi(balloon.word));
}

TEST_F(Inversion, AWinUploadsItsRecords) {
    beginWith({.balloonsToWin = 5});
    wait(8);
    const SeenBalloon blue = balloon(0), green = balloon(3);
    // A wrong pair on purpose. The green balloon is tapped first so that the records below can
    // show the order of the taps.
    tapBoth(*this, green, blue);
    wait(2.1f);
    EXPECT_NEAR(balloon(0).rect.width(), blue.rect.width() + 25, 0.1);
    EXPECT_NEAR(balloon(3).rect.width(), green.rect.width() + 25, 0.1);
    popPair(*this, level);
    EXPECT_EQ(textOf("popped") + textOf("total"), "2/5");
    wait(6);
    // A second mistake, after one right pair. It breaks the streak, so only the two pairs still to
    // come earn the bonus.
    tapBoth(*this, balloon(2), balloon(5));
    const int stranger = idOf(balloon(5));
    popPair(*this, level);
    // Four balloons are popped here, one short of the limit of 5. The next pair makes it 6.
    EXPECT_FALSE(ended());
    popPair(*this, level);
    ASSERT_TRUE(ended()) << "an odd limit is passed, never met";
    waitForText("CONSISTENCY BONUS +40");

    // Three pairs of 100, and 20 for each of the last two, reach the second star exactly.
    const Json upload = expectWin();
    const Json& attempt = upload["game_attempt_data"];
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 300);
    EXPECT_EQ(attempt["marks"]["consistency"].integer(), 40);
    // Counts balloons, not pairs.
    EXPECT_EQ(attempt["correct_count"].integer(), 6);
    // The fixture puts the third star at 341, so one mark too many would show here as surely as
    // one too few.
    EXPECT_EQ(attempt["star_count"].integer(), 2);
    EXPECT_EQ(attempt["passed"].boolean(), true);
    std::string records;
    for (const Json& pair : upload["pairs"].items())
        records += format("{} {} {}, ", pair["id"].text(), pair["section_attempt_data"]["passed"].text(),
                          pair["section_attempt_data"]["marks"]["normal"].text());
    // A wrong pair leaves two records, in the order of the taps, and a right pair leaves one. The
    // first mistake gives green then blue; the second gives balloon 2, which shares its id with
    // green, and then the stranger.
    EXPECT_EQ(records, format("{1} false 0, {0} false 0, {0} true 100, {1} false 0, {2} false 0, "
                              "{1} true 100, {2} true 100, ",
                              idOf(blue), idOf(green), stranger));
    for (const char* clip : {"inversion/select", "inversion/swell", "inversion/pair", "game/complete"})
        EXPECT_TRUE(heard(clip)) << clip;
}

TEST_F(Inversion, AnEscapeLosesTheLevelButNotInAHurry) {
    beginWith({});
    wait(35);
    ASSERT_FALSE(ended());
    // Read while the level still runs: once the words are gone, balloon() has nothing to return.
    const SeenBalloon blue = balloon(0), green = balloon(1);
    waitUntil([&] { return ended(); }, "an escape", 200);
    tapBoth(*this, blue, green);
    wait(0.6f);
    picture("escape");
    EXPECT_EQ(textOf("popped"), "0");
    EXPECT_TRUE(balloons().empty()) << "their words are gone";
    expectLoss();
    picture("loss");
}

TEST_F(Inversion, TheSelectionFollowsTheTaps) {
    beginWith({});
    wait(9);
    const auto tapBalloon = [&](int number) { tap(balloon(number).rect.centre()); };
    tapBalloon(0);
    EXPECT_TRUE(sees("Ballon0/Selected"));
    tapBalloon(0);
    EXPECT_FALSE(sees("Selected"));
    tapBalloon(0);
    tap({270, 950});
    EXPECT_FALSE(sees("Selected"));
    // Balloon 2 has the colour of balloon 0, so it takes over the selection instead of making a
    // pair. Had 0 stayed selected, tapping 3 would have been a mistake and not popped two.
    tapBalloon(0);
    tapBalloon(2);
    EXPECT_FALSE(sees("Ballon0/Selected"));
    tapBalloon(3);
    EXPECT_EQ(textOf("popped"), "2");
    EXPECT_EQ(balloons().size(), 2u);
}

TEST_F(Inversion, WavesWaitForRightPairsAndThenComeSteadily) {
    // The missing fourth wave is the same as the third.
    beginWith({.balloonsToWin = 20, .waves = "[6, 3, 1]"});
    wait(10);
    EXPECT_TRUE(released(5) && !released(6));
    popPair(*this, level);
    wait(6);
    EXPECT_TRUE(released(8) && !released(9));
    popPair(*this, level);
    popPair(*this, level);
    waitUntil([&] { return released(9); }, "the steady phase", 3);
    for (int number = 10; number < 14; ++number) {
        // The delay is 3 seconds, so 2.8 is just too early and 3.02 just late enough. Each round
        // falls 0.02 seconds further behind the releases, 0.06 by the start of the fourth, which
        // stays well inside the margin of 0.2.
        wait(2.8f);
        EXPECT_FALSE(released(number));
        wait(0.22f);
        EXPECT_TRUE(released(number) && !released(number + 1)) << number;
    }
}

TEST_F(Inversion, PauseHoldsTheSkyAndTheRestOfTheWave) {
    beginWith({.waves = "[5, 3, 3, 1]"});
    wait(1.5f);
    press("pause");
    wait(1);
    // Looked up by name, because balloon() leaves out one that has not fully risen into view.
    const Rect place = waitFor("Ballon0").rect;
    wait(5);
    EXPECT_EQ(waitFor("Ballon0").rect, place);
    press("resume");
    wait(1);
    EXPECT_NE(waitFor("Ballon0").rect, place);
    // Only 2.5 seconds have been played, 1.5 before the pause and 1 after it. Had the six paused
    // seconds counted, more of the wave would be out.
    EXPECT_FALSE(released(2));
    wait(8);
    EXPECT_TRUE(released(4) && !released(5));
}

TEST_F(Inversion, TheIntroductionHintComesBeforeAnyTapAndOutlastsAPause) {
    beginWith({.mode = "introduction"});
    wait(5);
    // A right pair, yet it must not pop before the introduction has been shown.
    tapBoth(*this, balloon(0), balloon(1));
    EXPECT_EQ(textOf("popped"), "0");
    press("pause");
    wait(10);
    EXPECT_FALSE(reads("About"));
    press("resume");
    waitForText("About 1");
    // Ending a pause must not set the sky moving while the hint is still open.
    press("pause");
    press("resume");
    EXPECT_FALSE(skyMoves());
    closeHelp();
    EXPECT_TRUE(skyMoves());
    tapBoth(*this, balloon(0), balloon(1));
    EXPECT_EQ(textOf("popped"), "2");
}

TEST_F(Inversion, AWrongPairOpensTheBlueBalloonsHintWhenLearning) {
    beginWith({.mode = "learning"});
    wait(8);
    const int id = idOf(balloon(2));
    tapBoth(*this, balloon(1), balloon(2));
    // A right pair tapped while the hint is pending goes unanswered. The same two pop below, once
    // the hint is closed.
    tapBoth(*this, balloon(0), balloon(1));
    EXPECT_EQ(textOf("popped"), "0");
    waitForText(format("About {}", id));
    wait(200);
    ASSERT_FALSE(ended()) << "reading a hint never costs the level";
    closeHelp();
    EXPECT_TRUE(skyMoves());
    tapBoth(*this, balloon(0), balloon(1));
    EXPECT_EQ(textOf("popped"), "2");
}

TEST_F(Inversion, ThePadlockShowsFromAWrongPairUntilItsHintClosesAndNotForAPause) {
    beginWith({.mode = "learning"});
    wait(8);
    press("pause");
    EXPECT_FALSE(sees("lock"));
    press("resume");
    // Balloon 2 is the blue one of the wrong pair, so its id tells which hint to expect.
    const int id = idOf(balloon(2));
    tapBoth(*this, balloon(1), balloon(2));
    EXPECT_TRUE(sees("lock")) << "the hint is pending";
    press("pause");
    wait(5);
    EXPECT_TRUE(sees("lock"));
    EXPECT_FALSE(reads("About")) << "the hint waits for the pause to end";
    press("resume");
    waitForText(format("About {}", id));
    EXPECT_TRUE(sees("lock"));
    closeHelp();
    wait(1);
    EXPECT_FALSE(sees("lock"));
    tapBoth(*this, balloon(0), balloon(1));
    EXPECT_EQ(textOf("popped"), "2");
}

TEST_F(Inversion, AHintThatWasPendingAtTheEndNeverOpens) {
    beginWith({.mode = "learning"});
    wait(8);
    const float thorns = find("thorns")->rect.max.y - 10;
    const auto highest = [&] {
        // std::ranges::min needs at least one balloon in view, which the eight seconds above
        // provide.
        return std::ranges::min(balloons(), {}, [](auto& b) { return b.rect.min.y; });
    };
    waitUntil([&] { return wait(0.2f), highest().rect.min.y < thorns + 6; }, "a close call", 200);
    // Swelling takes it the rest of the way.
    const SeenBalloon top = highest();
    // Taking the number from 3 swaps 0 with 3 and 1 with 2, which is always the other colour and
    // another pair. No right pair has been popped, so only the first wave of four is out and one
    // digit is enough. Each balloon grows 25 pixels wider, about 12 on each side, which covers the
    // gap of at most 6.
    tapBoth(*this, top, balloon(3 - (top.name.back() - '0')));
    wait(1);
    ASSERT_TRUE(ended());
    expectLoss();
    EXPECT_FALSE(heard("ui/hint_open"));
    EXPECT_FALSE(reads("About"));
}

TEST_F(Inversion, UnplayableContentIsRefused) {
    const Json sound = server.levelDetails(levelId)["game_level_detail"]["question_input"];
    const std::pair<const char*, const char*> faults[] = {
        {"pairs", "[]"},
        {"pairs", R"([{"id": 1, "options": ["1"]}])"},
        {"entry_sequence", "[]"},
        {"entry_sequence", "[4, 2.5]"},
        {"entry_delay", "null"},
        {"time", "{}"},
        // Play would stop for good, or balloons would come one a frame.
        {"entry_sequence", "[4, 0, 3, 1]"},
        {"entry_delay", "0"},
        {"entry_sequence", "[4, 3, 3, 2]"}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(format("{}: {}", fault.first, fault.second));
        expectRefused(levelId, [&](Json& file) {
            // Puts the good content back first, so that the fault of an earlier case cannot be
            // what gets this one refused.
            file.add("question_input", sound);
            at(file, "question_input").add(fault.first, Json::parse(fault.second));
        });
    }
}

TEST_F(Inversion, EveryLevelIsWinnable) {
    expectEveryLevelWinnable();
}

TEST_F(Inversion, AFirstVisitLeadsThroughInstructionsAndAHintToAWin) {
    level = open(802);
    waitUntil(
        [&] {
            // The comma makes each look do two things: press whichever button is offered, or else
            // let a step pass, and then ask whether the instructions have come up.
            return canPress("skip")     ? press("skip")
                   : canPress("finish") ? press("finish")
                                        : step(),
                   canPress("instructions/panel/next");
        },
        "the instructions", 60);
    pictureInstructionPages();
    startLevel();
    wait(7);
    popPair(*this, level);
    wait(0.2f);
    picture("right");
    wait(6);
    tapBoth(*this, balloon(2), balloon(5));
    wait(0.6f);
    picture("wrong");
    wait(7);
    picture("hint");
    popPair(*this, level);
    wait(6);
    tap(balloons().front().rect.centre());
    wait(0.6f);
    picturesAtEverySize("play");
    // Clears the selection made for the pictures by tapping empty sky. The bot would otherwise
    // start with a balloon selected, and its first tap could undo that or make a wrong pair.
    tap({270, 950});
    botFor("inversion")(*this, level);
    // The total for the whole level, including the pairs popped before the bot took over.
    EXPECT_EQ(expectWin()["game_attempt_data"]["correct_count"].integer(), 16);
    wait(2);
    picture("win");
}

} // namespace
} // namespace tolvan::inversion
