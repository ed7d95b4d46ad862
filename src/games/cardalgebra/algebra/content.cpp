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

bool playableTerm(const Term& term) {
    return term != Term{} && std::ranges::all_of(term.upper, known) &&
           std::ranges::all_of(term.lower, canDivide);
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
    return !start.places().empty() && std::ranges::all_of(start.left, playableTerm) &&
           std::ranges::all_of(start.right, playableTerm) &&
           std::ranges::all_of(sections.bottom.items, playableDeckCard);
}

} // namespace tolvan::cardalgebra
