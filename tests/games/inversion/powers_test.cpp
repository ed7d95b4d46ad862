/*
 * Checks what the four powers do when the pair that carries one is popped. Powers are dealt by
 * chance, so deal replays the opening until a fitting crowd appears and leaves the pair in carrier
 * and partner. Each test then notes which balloons should be hit, taps the pair, and compares the
 * sky and the score with those notes. Four balloons are already popped when deal returns, so a
 * limit of 6 makes the next pair the winning one, and a limit of 20 keeps play going.
 */
#include "games/inversion/inversion_fixture.h"

namespace tolvan::inversion {
namespace {

// Two balloons 100 pixels wide touch when their centres are less than 95.5 apart.
bool touch(const SeenBalloon& a, const SeenBalloon& b) {
    // Colliders lie 2.5 pixels inside their balloons.
    return (a.rect.centre() - b.rect.centre()).length() < (a.rect.width() + b.rect.width()) / 2 - 4.5f;
}

class InversionPowers : public Inversion {
protected:
    /// Plays two pairs, again and again, until the crowd that follows holds a balloon with that power, a
    /// partner without any, and whatever else the test needs. The next pair is the third.
    void deal(const std::string& power, int balloonsToWin, const std::function<bool()>& suits) {
        // The first three waves release 4 + 3 + 8 = 15 balloons, numbered 0 to 14. Four are popped
        // on the way, which leaves a crowd of 11.
        beginWith({.balloonsToWin = balloonsToWin, .waves = "[4, 3, 8, 1]", .pairCount = 5, .powers = true});
        // Later rounds only begin the level again. Its file stays as beginWith changed it, so the
        // level member still holds the right pairs.
        for (int attempt = 0; attempt < 60; ++attempt, begin(levelId)) {
            wait(4);
            popPair(*this, level);
            wait(4);
            // The opening waves carry no powers. A failure here returns from deal alone, not from
            // the test that called it.
            ASSERT_FALSE(sees("Power"));
            popPair(*this, level);
            wait(14);
            for (const SeenBalloon& candidate : balloons()) {
                const std::optional<SeenBalloon> other = partnerOf(*this, level, candidate);
                // The partner must be plain, so that whatever happens next comes from the
                // carrier's power alone.
                if (candidate.power != power || !other || !other->power.empty())
                    continue;
                // Set before suits is called, because neighbours, inLineOfFire and others read
                // these two.
                carrier = candidate;
                partner = *other;
                if (suits())
                    return;
            }
        }
        fail("no such crowd was dealt");
    }

    /// The names of the balloons, other than the pair, of which something holds.
    std::vector<std::string> others(const std::function<bool(const SeenBalloon&)>& holds) const {
        std::vector<std::string> names;
        for (const SeenBalloon& each : balloons())
            if (each.name != carrier.name && each.name != partner.name && holds(each))
                names.push_back(each.name);
        return names;
    }

    std::vector<std::string> neighbours() const {
        return others([&](const SeenBalloon& each) { return touch(each, carrier); });
    }

    // The arrow flies to the left: this takes balloons whose centres lie left of the carrier's and
    // less than 45 pixels above or below it.
    std::vector<std::string> inLineOfFire() const {
        return others([&](const SeenBalloon& each) {
            const Vec2 offset = each.rect.centre() - carrier.rect.centre();
            return offset.x < 0 && std::abs(offset.y) < 45;
        });
    }

    SeenBalloon carrier, partner;
};

TEST_F(InversionPowers, ShrinkTakesFiftyOffEveryBalloonAndItsBadgeIsNoPartOfIt) {
    deal("shrink", 20, [] { return true; });
    tap(partner.rect.centre());
    // With the partner selected, a tap that counted as the carrier would pop the pair. Instead it
    // clears the selection, as empty sky does, and the count stays at 4.
    tap(find(carrier.name + "/Power")->rect.centre());
    EXPECT_FALSE(sees("Selected"));
    EXPECT_EQ(textOf("popped"), "4");

    const std::vector<SeenBalloon> before = balloons();
    tapBoth(*this, carrier, partner);
    for (const SeenBalloon& each : before) {
        // The popped pair is no longer found and is passed over.
        if (const std::optional<SeenBalloon> now = findBalloon(each.name)) {
            EXPECT_NEAR(now->rect.width(), each.rect.width() - 25, 0.1);
        }
    }
    EXPECT_EQ(balloons().size(), before.size() - 2);
    wait(0.15f);
    picture("shrink");
}

TEST_F(InversionPowers, SnowHoldsEverythingUntilItsTimeIsUpWhileTheGameRuns) {
    deal("snow", 20, [] { return true; });
    tapBoth(*this, carrier, partner);
    wait(2.2f);
    EXPECT_EQ(textOf("thaw/seconds"), "28");
    picturesAtEverySize("snow");
    const SeenBalloon oldest = balloons().front();
    // The other colour with a different number after the sign, so tapping it with the oldest makes
    // a wrong pair. Outside the snow that would swell both.
    const auto strangers = others([&](const SeenBalloon& each) {
        return each.blue != oldest.blue && each.word.substr(1) != oldest.word.substr(1);
    });
    tapBoth(*this, oldest, *findBalloon(strangers.at(0)));
    wait(24);
    press("pause");
    wait(5);
    press("resume");
    // The snow has now lasted about 2.2 + 24 + 25 = 51 seconds of play, with the pause left out,
    // and must still hold. Seven seconds later it must be over.
    wait(25);
    EXPECT_EQ(findBalloon(oldest.name)->rect, oldest.rect) << "it has neither risen nor grown";
    // Balloons 0 to 14 are out, so 15 is the next to be released.
    EXPECT_FALSE(released(15));
    wait(7);
    EXPECT_TRUE(released(15) && skyMoves() && !sees("icicles"));
}

TEST_F(InversionPowers, ABlastPopsItsOwnNeighboursAndTheyCountInTheWinningScore) {
    deal("blast", 6, [&] {
        // A newer blast elsewhere in the crowd shows that the explosion starts from the tapped
        // carrier and not from another balloon with the same power. The number follows the six
        // letters of "Ballon".
        const auto newerBlasts = others([&](const SeenBalloon& each) {
            return each.power == "blast" &&
                   std::stoi(each.name.substr(6)) > std::stoi(carrier.name.substr(6));
        });
        return !newerBlasts.empty() && !neighbours().empty();
    });
    // Both lists are made before the taps, while the carrier and its neighbours are still in
    // place.
    const std::vector<std::string> doomed = neighbours();
    const std::vector<std::string> spared =
        others([&](const SeenBalloon& each) { return !touch(each, carrier); });
    tapBoth(*this, partner, carrier);
    wait(0.15f);
    picture("blast");
    for (const std::string& name : doomed)
        EXPECT_FALSE(sees(name));
    for (const std::string& name : spared)
        EXPECT_TRUE(sees(name));
    const Json attempt = expectWin()["game_attempt_data"];
    // Three pairs give 300 and each neighbour caught adds 100, so two neighbours make 500. They do
    // not add to correct_count, which stays at 6.
    EXPECT_EQ(attempt["marks"]["normal"].integer(), 300 + 100 * std::ssize(doomed));
    EXPECT_EQ(attempt["correct_count"].integer(), 6);
}

TEST_F(InversionPowers, TheArrowWaitsOutAPausePopsWhatItPassesAndScoresOnce) {
    deal("bow", 20, [&] { return inLineOfFire().size() >= 2; });
    const std::vector<std::string> doomed = inLineOfFire();
    tapBoth(*this, carrier, partner);
    wait(0.3f);
    picture("bow");
    tap(find("pause")->rect.centre());
    wait(1);
    EXPECT_FALSE(skyMoves() || sees("Arrow"));
    press("resume");
    wait(0.35f);
    picture("arrow");
    wait(2);
    for (const std::string& name : doomed)
        EXPECT_FALSE(sees(name));
    // Three pairs make 300, and the arrow adds a single 100 although it passed at least two
    // balloons. Those are not counted as popped either.
    EXPECT_EQ(textOf("score/points"), "400");
    EXPECT_EQ(textOf("popped"), "6");
    EXPECT_TRUE(skyMoves());
}

TEST_F(InversionPowers, ABowInTheWinningPairStaysUnshot) {
    deal("bow", 6, [] { return true; });
    // This pair brings the count to 6 and ends the level, so the bow must have no effect: the sky
    // stays still and the marks stay at 300.
    tapBoth(*this, carrier, partner);
    const std::string witness = scene().canvas().child("game/stage/sky").child(0).name;
    const Rect place = find(witness)->rect;
    wait(2);
    EXPECT_EQ(find(witness)->rect, place);
    EXPECT_EQ(expectWin()["game_attempt_data"]["marks"]["normal"].integer(), 300);
}

} // namespace
} // namespace tolvan::inversion
