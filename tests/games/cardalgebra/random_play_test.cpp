/*
 * Makes 1200 random gestures in each of two setups, on an equation whose solutions are known, and
 * checks that no accepted move changes them. `gesture` chooses and makes a move from what is on
 * screen, and the test keeps a history with one board for each step. That history must agree with
 * the step counter all along, and it tells what Back and Reset have to bring back.
 */
#include "games/cardalgebra/algebra/catalogue.h"
#include "games/cardalgebra/board_test.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

/// 2x/2 + 6/x + 3 - 3 + 4 + x = 6x/x + 3 - 4 + 4 + 3, whose solutions are 1 and 3.
const Equation start = equation(
    {{{number(2), x}, {number(2)}}, {{number(6)}, {x}}, {{number(3)}}, {{number(-3)}}, {{number(4)}}, {{x}}},
    {{{number(6), x}, {x}}, {{number(3)}}, {{number(-4)}}, {{number(4)}}, {{number(3)}}});

// An opposite card changes the sign: with the unknown at 3, the opposite of x is worth -3.
double valueOf(int id, double unknown) {
    const ZididuBoxItems& item = catalogue().at(id);
    return (item.constant() ? item.value : unknown) * (item.positive ? 1 : -1);
}

/// Worked out from the cards' values alone, without any of the game's rules.
bool holds(const Equation& equation, double unknown) {
    // The tolerance grows with the terms, since multiplying every term enlarges the rounding
    // errors too. With x = 1 the start gives 12 - 12 = 0 against a size of 38.
    double difference = 0;
    double size = 0;
    for (TermPlace place : equation.places()) {
        double value = place.side == Side::Left ? 1 : -1;
        for (int id : equation.term(place).upper)
            value *= valueOf(id, unknown);
        for (int id : equation.term(place).lower)
            value /= valueOf(id, unknown);
        difference += value;
        size += std::abs(value);
    }
    return std::abs(difference) <= size * 1e-12;
}

// A rebuilt board puts the fractions before the singles on each side, so boards are compared in
// that order. The partition is stable because the order within each group still counts.
Equation fractionsFirst(Equation equation) {
    for (Side side : bothSides)
        std::ranges::stable_partition(equation[side], [](const Term& term) { return !term.single(); });
    return equation;
}

class RandomPlay : public CardAlgebra, public testing::WithParamInterface<const char*> {
protected:
    /// Mostly what a child might try, so that many moves are accepted; sometimes anything at all.
    void gesture() {
        const std::vector<Seen> faces = findAll("face");
        const Seen& card = random.pick(faces);
        std::vector<Seen> likely = faces;
        std::erase_if(likely,
                      [&](const Seen& other) { return other.path == card.path || !related(card, other); });
        // Drops at random stay in the upper 72 percent of the screen.
        const Vec2 anywhere = screen().size * Vec2{random.real(0, 1), random.real(0, 0.72f)};

        // Waiting spots come first, or most turns would be refused. With none, 30 percent are
        // taps, and 80 percent of the rest head for a related card if there is one.
        if (const std::vector<Seen> spots = awaitedSpots(*this); !spots.empty() && random.chance(0.85f))
            drag(pixelOf(*this, lastDeckCard), random.pick(spots).rect.centre(), 0.3f);
        else if (random.chance(0.3f))
            tap(card.rect.centre());
        else
            carry(card,
                  !likely.empty() && random.chance(0.8f) ? random.pick(likely).rect.centre() : anywhere);
    }

    void carry(const Seen& card, Vec2 to) {
        // Only a card carried while nothing waits can open new spots, so another deck card dragged
        // during balancing must not replace it. Five characters cover "deck" and one digit, enough
        // for the three cards dealt here.
        if (const std::size_t deck = card.path.find("deck");
            deck != card.path.npos && awaitedSpots(*this).empty())
            lastDeckCard = card.path.substr(deck, 5) + "/upper0";
        drag(card.rect.centre(), to, 0.3f);
    }

    /// The same card or its opposite.
    static bool related(const Seen& a, const Seen& b) {
        return catalogue().at(identityOf(a)).display == catalogue().at(identityOf(b)).display;
    }

    // `stoi` stops at the slash, so "3/9" gives 3.
    int steps() const { return std::stoi(textOf("steps")); }

    Random random{7};
    std::string lastDeckCard;
};

TEST_P(RandomPlay, NoMoveChangesTheSolutionAndBackRestoresTheEarlierBoard) {
    beginWith({question(GetParam(), start, {number(2), number(4), x})});
    std::vector<Equation> history{start};
    int accepted = 0;
    int backs = 0;
    for (int turn = 0; turn < 1200; ++turn) {
        SCOPED_TRACE(turn);
        gesture();
        // Back and Reset come in the very frames after a move, too.
        wait(random.chance(0.2f) ? 0 : 0.45f);
        // The history holds the start as well, so it is one longer than the step count until a
        // move is accepted. The value 3.7 solves nothing at the start, and must not later, or the
        // equation would have become empty of meaning.
        if (steps() == std::ssize(history)) {
            history.push_back(board());
            ++accepted;
            ASSERT_TRUE(holds(history.back(), 1) && holds(history.back(), 3) && !holds(history.back(), 3.7))
                << testing::PrintToString(board());
        }
        ASSERT_EQ(steps() + 1, std::ssize(history));

        if (history.size() > 1 && random.chance(0.06f)) {
            tap(find("back")->rect.centre());
            history.pop_back();
            // A crowded board is reset far more often, which keeps it from growing without end.
            ++backs;
        } else if (random.chance(findAll("face").size() > 30 ? 0.3f : 0.01f)) {
            wait(0.45f);
            tap(find("reset")->rect.centre());
            history = {start};
        } else {
            wait(0.45f);
            // While spots wait, the board is between two entries of the history and matches
            // neither.
            ASSERT_TRUE(!awaitedSpots(*this).empty() ||
                        fractionsFirst(board()) == fractionsFirst(history.back()));
            continue;
        }
        step(2);
        awaitTurn(*this);
        ASSERT_EQ(board(), fractionsFirst(history.back()));
    }
    // Had nearly every gesture been refused, the checks above would have passed without testing
    // anything.
    EXPECT_GE(accepted, 50);
    EXPECT_GE(backs, 10);
}

INSTANTIATE_TEST_SUITE_P(Setups, RandomPlay, testing::Values("fraction", "equation"));

} // namespace
} // namespace tolvan::cardalgebra
