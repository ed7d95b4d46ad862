/*
 * Tests two rules of the balloon game without the app: which words count as opposites, and in what
 * order the dealer hands out pairs.
 */
#include "games/inversion/judging.h"
#include "games/inversion/pair_dealer.h"

#include <gtest/gtest.h>

namespace tolvan::inversion {
namespace {

TEST(Judging, AWordMayHaveSeveralOpposites) {
    const std::vector<pairs> listed{
        {.options = {"2", "1/2"}}, {.options = {"2", "0.5"}}, {.options = {"4", "1/4"}}};
    EXPECT_TRUE(areOpposites(listed, "2", "0.5"));
    EXPECT_TRUE(areOpposites(listed, "1/2", "2"));
    // Both are opposites of "2", but that does not make them opposites of each other.
    EXPECT_FALSE(areOpposites(listed, "1/2", "0.5"));
    EXPECT_FALSE(areOpposites(listed, "2", "1/4"));
    EXPECT_FALSE(areOpposites(listed, "2", "2"));
}

TEST(PairDealer, JumpsAheadThenResumesAndFindsLonelyBalloonsAPartner) {
    // Both generators start from the same seed, so twin foretells the jumps that the dealer will
    // draw from random.
    Random random(3), twin(3);
    const int blueJump = twin.integer(1, 50);
    const int greenJump = twin.integer(2, 50);
    // The jumps must differ and lie beyond pair 3, or they would collide with the pairs dealt in
    // order below.
    ASSERT_TRUE(blueJump > 3 && greenJump > 3 && blueJump != greenJump);

    PairDealer dealer(50);
    const auto expectDeals = [&](std::initializer_list<Deal> deals) {
        for (const Deal& deal : deals)
            EXPECT_EQ(dealer.deal(random), deal) << "balloon " << dealer.dealt();
    };
    // Blue jumps on the fifth deal, then the order resumes at pair 2. The tenth deal gives the
    // blue balloon of the jump its green partner.
    expectDeals({{Blue, 0}, {Green, 0}, {Blue, 1}, {Green, 1}, {Blue, blueJump}, {Green, 2}, {Blue, 2}});
    expectDeals({{Green, greenJump}, {Blue, 3}, {Green, blueJump}});
}

TEST(PairDealer, ASinglePairIsOnEveryBalloon) {
    Random random(1);
    PairDealer dealer(1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dealer.deal(random).pair, 0);
}

} // namespace
} // namespace tolvan::inversion
