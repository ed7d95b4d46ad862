#include "games/cardalgebra/algebra/content.h"

#include "games/cardalgebra/algebra/catalogue.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

std::vector<Term> termsOf(const FractionSide& side) {
    std::vector<Term> terms;
    for (const FractionFractions& fraction : side.fractions)
        terms.push_back({fraction.upper, fraction.lower});
    for (int id : side.items)
        terms.push_back({{id}});
    return terms;
}

bool known(int id) {
    return catalogue().find(id) != nullptr;
}

bool canDivide(int id) {
    return known(id) && !card::isZero(id);
}

// Far more than a board can show: content beyond these sizes is a damaged document, and laying it out
// would hold the scene up for minutes.
constexpr std::size_t mostTermsASide = 60;
constexpr std::size_t mostCardsARow = 20;
constexpr std::size_t mostDeckCards = 30;

bool playableTerm(const Term& term) {
    return term != Term{} && term.upper.size() <= mostCardsARow && term.lower.size() <= mostCardsARow &&
           std::ranges::all_of(term.upper, known) && std::ranges::all_of(term.lower, canDivide);
}

bool playableDeckCard(int id) {
    return canDivide(id) && known(catalogue().at(id).opposite());
}

} // namespace

Setup FractionQuestions::layout() const {
    return setup == "linear" ? Setup::Linear : setup == "equation" ? Setup::Equation : Setup::Fraction;
}

Equation FractionQuestions::equation() const {
    return {{termsOf(sections.left), termsOf(sections.right)}};
}

bool FractionQuestions::playable() const {
    const Equation start = equation();
    // A box that stands alone from the start leaves no move that could end the question.
    return !start.places().empty() && !solvedSide(start) && start.left.size() <= mostTermsASide &&
           start.right.size() <= mostTermsASide && sections.bottom.items.size() <= mostDeckCards &&
           std::ranges::all_of(start.left, playableTerm) && std::ranges::all_of(start.right, playableTerm) &&
           std::ranges::all_of(sections.bottom.items, playableDeckCard);
}

} // namespace tolvan::cardalgebra
