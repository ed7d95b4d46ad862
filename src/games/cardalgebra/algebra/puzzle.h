#pragma once

#include "games/cardalgebra/algebra/equation.h"

namespace tolvan::cardalgebra {

/// A deck card that has gone to a part of the equation, and where it still has to go.
struct Balancing {
    int card = 0;
    /// The row that it joins, to multiply or to divide; none when it is being added.
    std::optional<Row> row;
    /// The terms that wait for it. For an addition, the new term that the other side lacks.
    std::vector<TermPlace> awaiting;

    bool awaits(TermPlace place) const;
};

/// An equation being solved: the moves that keep it true, the count of steps and the way back.
/// A move that is not allowed returns false and changes nothing.
class Puzzle {
public:
    Puzzle() : Puzzle({}, false) {}
    /// With `numerals`, moves leave the written 0 and 1 in place of the picture cards.
    Puzzle(Equation start, bool numerals);

    const Equation& equation() const { return equation_; }
    /// While there is one, only `add` or `join` with its card is allowed.
    const std::optional<Balancing>& balancing() const { return balancing_; }
    int steps() const { return static_cast<int>(m_backstep.size()) - 1; }

    /// Takes away the whole term that holds a zero card.
    bool removeZero(CardPlace place);
    /// Takes a one card out of a row that has other cards too.
    bool removeOne(CardPlace place);
    /// Two opposite singles of one side go, and a zero card becomes that side's last term.
    bool cancel(TermPlace dragged, TermPlace target);
    /// A lower card and its equal above go, and a one card ends the upper row.
    bool divide(CardPlace dragged, CardPlace target);
    /// A deck card becomes the last term of a side.
    bool add(int card, Side side);
    /// A deck card ends a row of a term.
    bool join(int card, TermPlace term, Row row);

    /// Returns to the equation before the last counted step, with each side's fractions first.
    bool goBack();

private:
    void balance(TermPlace served);
    /// Counts a step, too.
    void _AddingNodeToBackStep() { m_backstep.push_back(equation_); }

    Equation equation_;
    std::optional<Balancing> balancing_;
    /// The equation at the start and after each step.
    std::vector<Equation> m_backstep;
    bool numerals_;
};

} // namespace tolvan::cardalgebra
