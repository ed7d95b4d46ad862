/*
 * Lets tests write an equation as card numbers, turn it into a level's questions, and play it on
 * screen. CardAlgebra sends the questions to the test server, opens the level and waits for the
 * player's turn; the tap and drag helpers then act on cards by name, and board() reads the
 * equation back from the screen for comparison.
 */
#pragma once

#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "games/cardalgebra/bot.h"
#include "games/game_test.h"

#include <gmock/gmock.h>

namespace tolvan::cardalgebra {

// Some cards of the catalogue.
inline constexpr int fish = 3, owl = 5, frog = 7, box = 100, x = 102;

// Positive numbers get even ids and the rest odd ones, so that night() turns a number into its
// negative: number(3) is 306 and number(-3) is 307.
constexpr int number(int n) {
    return n > 0 ? 300 + 2 * n : 301 - 2 * n;
}

// Holds only for the light card of a pair. Applied twice it reaches a different card: night(fish)
// is 4, and night(4) is 5, the owl.
constexpr int night(int id) {
    return id + 1;
}

inline Equation equation(std::vector<Term> left, std::vector<Term> right) {
    return {{std::move(left), std::move(right)}};
}

// GoogleTest finds this by its name and by the namespace of Equation, and uses it in failure
// messages. Fish equals owl prints as { 3 }/{} = { 5 }/{}.
inline void PrintTo(const Equation& equation, std::ostream* out) {
    for (Side side : bothSides) {
        for (const Term& term : equation[side])
            *out << testing::PrintToString(term.upper) << '/' << testing::PrintToString(term.lower) << ' ';
        *out << (side == Side::Left ? "= " : "");
    }
}

inline FractionQuestions question(const char* setup, const Equation& start, std::vector<int> deck,
                                  int steps = 9) {
    FractionQuestions made;
    made.mode = "fraction";
    made.steps = steps;
    made.setup = setup;
    made.sections.bottom.items = std::move(deck);
    for (TermPlace place : start.places()) {
        FractionSide& side = place.side == Side::Left ? made.sections.left : made.sections.right;
        // A single term goes into items as one card, any other into fractions with both rows. The
        // two lists are separate, so the order between singles and fractions on a side isn't kept.
        if (const Term& term = start.term(place); term.single())
            side.items.push_back(term.upper.front());
        else
            side.fractions.push_back({term.upper, term.lower});
    }
    return made;
}

/// The game for a child who has seen the tutorial.
class CardAlgebra : public GameTest {
protected:
    // The setting has to be stored before a level is opened, or the tutorial would come up.
    CardAlgebra() : GameTest("zididubox") { settings().setInt("zididubox", 1); }

    /// Plays level 201, whose limit is five, with these questions in place of its own.
    void beginWith(const std::vector<FractionQuestions>& questions) {
        server.alterLevel(201, [&](Json& file) { at(file, "question_input/questions") = toJson(questions); });
        begin(201);
        awaitTurn(*this);
    }

    // Read from the screen at every call, so it shows what the player sees and not the game's own
    // data.
    Equation board() const { return equationOnScreen(*this); }
    void tapOn(const std::string& card) { tapCard(*this, card); }
    void dropAt(const std::string& card, Vec2 world) { dragCard(*this, card, pixelAt(world)); }
    void dropOn(const std::string& card, const std::string& target) {
        dragCard(*this, card, pixelOf(*this, target));
    }

    void goBack() {
        press("back");
        step(2);
        awaitTurn(*this);
    }
};

} // namespace tolvan::cardalgebra
