/*
 * Applies moves to an equation and stores a copy of it after each completed step. Removing,
 * cancelling and dividing finish at once. Adding or joining a deck card opens a balancing that
 * blocks the other moves until the card has gone everywhere it is awaited, and only then counts as
 * one step. Going back restores an earlier copy and drops any open balancing.
 */
#include "games/cardalgebra/algebra/puzzle.h"

#include "games/cardalgebra/algebra/catalogue.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

template <class T>
void eraseAt(std::vector<T>& list, int index) {
    list.erase(list.begin() + index);
}

// Only constants cancel: they must show the same display and value and differ in sign. A term
// therefore never cancels with itself, so `cancel` needs no check for equal places.
bool cancelOut(const Term& first, const Term& second) {
    if (!first.single() || !second.single())
        return false;
    const ZididuBoxItems& a = catalogue().at(first.upper.front());
    const ZididuBoxItems& b = catalogue().at(second.upper.front());
    return a.constant() && b.constant() && a.display == b.display && a.value == b.value &&
           a.positive != b.positive;
}

/// The one card that a card divided by itself leaves, if it can be divided.
std::optional<int> quotientOf(int id, bool numerals) {
    if (id == card::box || id == card::negativeBox)
        return card::one;
    if (id == card::variableBox || catalogue().at(id).constant())
        return numerals ? card::numeralOne : card::one;
    return std::nullopt;
}

} // namespace

bool Balancing::awaits(TermPlace place) const {
    return std::ranges::count(awaiting, place) > 0;
}

// `equation_` is declared before `m_backstep`, so it is already filled when the first copy is
// taken. That copy makes the count of steps start at 0.
Puzzle::Puzzle(Equation start, bool numerals)
    : equation_(std::move(start)), m_backstep{equation_}, numerals_(numerals) {}

bool Puzzle::removeZero(CardPlace place) {
    if (balancing_ || !card::isZero(equation_.card(place)))
        return false;
    eraseAt(equation_[place.term.side], place.term.index);
    _AddingNodeToBackStep();
    return true;
}

bool Puzzle::removeOne(CardPlace place) {
    std::vector<int>& row = equation_.term(place.term)[place.row];
    // The last card of a row has to stay, so {206} is refused while {206, 7} becomes {7}.
    if (balancing_ || !card::isOne(row.at(place.index)) || row.size() < 2)
        return false;
    eraseAt(row, place.index);
    _AddingNodeToBackStep();
    return true;
}

bool Puzzle::cancel(TermPlace dragged, TermPlace target) {
    if (balancing_ || dragged.side != target.side ||
        !cancelOut(equation_.term(dragged), equation_.term(target)))
        return false;
    std::vector<Term>& terms = equation_[target.side];
    // The higher index goes first, since erasing the lower one would shift it: for 1 and 3, erase
    // 3, then 1.
    eraseAt(terms, std::max(dragged.index, target.index));
    eraseAt(terms, std::min(dragged.index, target.index));
    terms.push_back({{numerals_ ? card::numeralZero : card::hole}});
    _AddingNodeToBackStep();
    return true;
}

bool Puzzle::divide(CardPlace dragged, CardPlace target) {
    if (balancing_ || dragged.term != target.term || dragged.row != Row::Lower || target.row != Row::Upper)
        return false;
    const int id = equation_.card(dragged);
    const std::optional<int> quotient = quotientOf(id, numerals_);
    if (id != equation_.card(target) || !quotient)
        return false;
    Term& term = equation_.term(target.term);
    eraseAt(term.lower, dragged.index);
    eraseAt(term.upper, target.index);
    // Without numerals, dividing a constant 9 turns upper {7, 9} over lower {9} into upper {7,
    // 206} over an empty row.
    term.upper.push_back(*quotient);
    _AddingNodeToBackStep();
    return true;
}

bool Puzzle::add(int card, Side side) {
    const auto endOf = [this](Side each) {
        return TermPlace{each, static_cast<int>(equation_[each].size())};
    };
    // The index just past the end is where the new term will stand. With two terms left and one
    // right, the awaited places are left 2 and right 1. After adding on the left its end is 3,
    // which nobody awaits, so a second card there is refused.
    const TermPlace place = endOf(side);
    if (!balancing_)
        balancing_ = {card, std::nullopt, {endOf(Side::Left), endOf(Side::Right)}};
    if (balancing_->card != card || balancing_->row || !balancing_->awaits(place))
        return false;
    equation_[side].push_back({{card}});
    balance(place);
    return true;
}

bool Puzzle::join(int card, TermPlace term, Row row) {
    // The term is looked up before a balancing is opened, so a place out of range fails without
    // leaving one behind.
    std::vector<int>& cards = equation_.term(term)[row];
    if (!balancing_)
        balancing_ = {card, row, equation_.places()};
    if (balancing_->card != card || balancing_->row != row || !balancing_->awaits(term))
        return false;
    cards.push_back(card);
    balance(term);
    return true;
}

void Puzzle::balance(TermPlace served) {
    std::erase(balancing_->awaiting, served);
    // The copy is taken only when no place is left waiting, so a card joined to four terms counts
    // as one step.
    if (balancing_->awaiting.empty()) {
        balancing_.reset();
        _AddingNodeToBackStep();
    }
}

bool Puzzle::goBack() {
    if (steps() < 1)
        return false;
    m_backstep.pop_back();
    balancing_.reset();
    equation_ = m_backstep.back();
    // Only the current equation is reordered, not the stored copy. The partition is stable, so
    // fractions and singles each keep their own order.
    for (Side side : bothSides)
        std::ranges::stable_partition(equation_[side], [](const Term& term) { return !term.single(); });
    return true;
}

} // namespace tolvan::cardalgebra
