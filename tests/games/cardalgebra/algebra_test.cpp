/*
 * Checks the card game's rules without a running game: the catalogue, the moves on an equation,
 * the judging of a finished one and the layout of a row. A puzzle is built from an equation, given
 * moves, and compared with the equation expected afterwards. Refused moves return false, and
 * several tests try them first on the same puzzle, so the final comparison also shows that they
 * changed nothing.
 */
#include "games/cardalgebra/algebra/catalogue.h"
#include "games/cardalgebra/algebra/puzzle.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/zididu_card.h"
#include "games/cardalgebra/board_test.h"

namespace tolvan::cardalgebra {
namespace {

using enum Row;
constexpr TermPlace left0{Side::Left, 0}, left1{Side::Left, 1}, right0{Side::Right, 0};

TEST(Catalogue, EveryCardHasAPictureAndAllButTheZerosAnOpposite) {
    ASSERT_FALSE(catalogue().items.empty());
    for (const ZididuBoxItems& item : catalogue().items) {
        SCOPED_TRACE(item.id);
        EXPECT_TRUE(cardSprite(item.id));
        if (card::isZero(item.id))
            continue;
        // Looking up the opposite also proves that it is in the catalogue. The two must agree in
        // everything compared here but the sign.
        const ZididuBoxItems& opposite = catalogue().at(item.opposite());
        EXPECT_EQ(std::tie(opposite.display, opposite.value, opposite.type),
                  std::tie(item.display, item.value, item.type));
        EXPECT_NE(opposite.positive, item.positive);
    }
}

TEST(Puzzle, OnlyOppositeConstantSinglesOfOneSideCancel) {
    // Always drags the first term on the left. The cases fail in turn for a target across the
    // equals sign, equal cards, different cards, a target with a lower part, and a pair of
    // variables.
    const auto cancels = [](Equation start, TermPlace target) {
        return Puzzle(start, false).cancel(left0, target);
    };
    EXPECT_FALSE(cancels(equation({{{fish}}}, {{{night(fish)}}}), right0));
    EXPECT_FALSE(cancels(equation({{{fish}}, {{fish}}}, {}), left1));
    EXPECT_FALSE(cancels(equation({{{night(fish)}}, {{owl}}}, {}), left1));
    EXPECT_FALSE(cancels(equation({{{fish}}, {{night(fish), owl}}}, {}), left1));
    EXPECT_FALSE(cancels(equation({{{x}}, {{night(x)}}}, {}), left1));

    // The pair leaves one card behind at the end of its side, 300 with numerals and 1 without.
    for (bool numerals : {false, true}) {
        Puzzle puzzle(equation({{{fish}}, {{night(fish)}}, {{box}}}, {}), numerals);
        EXPECT_TRUE(puzzle.cancel(left1, left0));
        EXPECT_EQ(puzzle.equation(), equation({{{box}}, {{numerals ? 300 : 1}}}, {}));
    }
}

// The refused moves aim at another term, at the same row, at a different card, and from the upper
// row to the lower. The allowed one removes a card from each row and puts the quotient at the end
// of the upper row: id, owl over id, id becomes owl, 206 over id for a box.
TEST(Puzzle, ACardDividesOnlyItsEqualAboveItInTheSameTerm) {
    for (const auto& [id, quotient] : {std::pair{box, 206}, {night(box), 206}, {x, 302}, {fish, 302}}) {
        Puzzle puzzle(equation({{{id, owl}, {id, id}}, {{id}}}, {}), true);
        EXPECT_FALSE(puzzle.divide({left0, Lower, 0}, {left1, Upper, 0}));
        EXPECT_FALSE(puzzle.divide({left0, Lower, 0}, {left0, Lower, 1}));
        EXPECT_FALSE(puzzle.divide({left0, Lower, 0}, {left0, Upper, 1}));
        EXPECT_FALSE(puzzle.divide({left0, Upper, 0}, {left0, Lower, 0}));
        EXPECT_TRUE(puzzle.divide({left0, Lower, 0}, {left0, Upper, 0}));
        EXPECT_EQ(puzzle.equation(), equation({{{owl, quotient}, {id}}, {{id}}}, {}));
        EXPECT_EQ(puzzle.steps(), 1);
    }
}

// The fish must go below all three terms. Until then the same term, the upper row, another card,
// adding and removing a zero are refused, and the step is counted only at the third term.
TEST(Puzzle, AStepCountsOnceEveryTermHasTheCardAndNothingElseMovesMeanwhile) {
    Puzzle puzzle(equation({{{box}}, {{1}}}, {{{owl}}}), false);
    EXPECT_TRUE(puzzle.join(fish, left1, Lower));
    EXPECT_FALSE(puzzle.join(fish, left1, Lower));
    EXPECT_FALSE(puzzle.join(fish, left0, Upper));
    EXPECT_FALSE(puzzle.join(frog, left0, Lower));
    EXPECT_FALSE(puzzle.add(fish, Side::Right));
    EXPECT_FALSE(puzzle.removeZero({left1}));
    EXPECT_TRUE(puzzle.join(fish, left0, Lower));
    EXPECT_EQ(puzzle.steps(), 0);
    EXPECT_TRUE(puzzle.join(fish, right0, Lower));
    EXPECT_EQ(puzzle.steps(), 1);

    // With a single term in the whole equation the first join already completes the step.
    Puzzle lonely(equation({{{box, owl}}}, {}), false);
    EXPECT_TRUE(lonely.join(owl, left0, Lower));
    EXPECT_EQ(lonely.steps(), 1);
}

TEST(Judge, FindsWhatCouldHaveBeenSimpler) {
    // Each case pairs terms with the indexes of those that could be simpler. In the third, 5 and 6
    // are opposites and 300 is a zero, so only index 1 is left out; 6 and 7 in the last aren't
    // opposites.
    const std::pair<std::vector<Term>, std::vector<int>> cases[] = {
        {{{{206}, {x}}, {{302}, {x}}, {{1}, {x}}, {{206}}}, {}},
        {{{{x, 206}}, {{302, x}, {owl}}, {{300}, {x}}, {{fish, owl}, {owl}}}, {0, 1, 2, 3}},
        {{{{5}}, {{fish}}, {{6}}, {{300}}}, {0, 2, 3}},
        {{{{6}}, {{7}}}, {}},
    };
    for (const auto& [terms, useless] : cases)
        EXPECT_EQ(uselessTerms(terms), useless);
    EXPECT_EQ(solvedSide(equation({{{x}}}, {{{box}}})), Side::Left);
    // A night card standing alone doesn't count as solved.
    EXPECT_EQ(solvedSide(equation({{{night(box)}}}, {{{box}, {owl}}})), std::nullopt);
}

TEST(Layout, ARowGrowsOutwardsAndShrinksNoFurtherThanItsFloor) {
    const RowItem single{footprintOf({{fish}}, std::nullopt), true};
    const RowItem fraction{footprintOf({{fish}, {owl}}, std::nullopt), false};
    // On the left side x falls as the row grows. The plus sign sits halfway between its
    // neighbours: -4.5 between -3 and -6.
    const std::vector<RowSlot> left = linearRow({fraction, single}, Side::Left, 1);
    EXPECT_FLOAT_EQ(left[0].x, -3);
    EXPECT_FLOAT_EQ(left[1].plusX, -4.5f);
    EXPECT_FLOAT_EQ(left[1].x, -6);
    EXPECT_FLOAT_EQ(linearRow({single}, Side::Right, 1)[0].x, 2.5f);

    // Four single cards fit at 1 and five need 0.8. At that rate forty would need 0.1, but the
    // scale stops at 0.4.
    EXPECT_EQ(fittingScale({std::vector(2, single), {fraction}}), 1.6f);
    EXPECT_EQ(fittingScale({std::vector(4, single), {}}), 1);
    EXPECT_EQ(fittingScale({{}, std::vector(5, single)}), 0.8f);
    const std::vector crowd(40, single);
    EXPECT_EQ(fittingScale({crowd, {}}), 0.4f);
    EXPECT_GT(linearRow(crowd, Side::Left, 0.4f).back().x, -13.4f);
}

} // namespace
} // namespace tolvan::cardalgebra
