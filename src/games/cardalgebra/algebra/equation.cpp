/*
 * Walks the two sums of an equation to list its terms, find a solved side and pick out terms that
 * could be simpler. Results are sides and indices, so they go stale once a term is added or
 * removed.
 */
#include "games/cardalgebra/algebra/equation.h"

#include "games/cardalgebra/algebra/catalogue.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

bool uselessFraction(const Term& term) {
    return std::ranges::any_of(term.upper, [&](int id) {
        // A one that is alone in its row cannot be tapped away.
        if (card::isOne(id))
            return term.upper.size() > 1;
        // With upper {7, 9} and lower {9}, the 9 stands in both rows, so the term counts as
        // useless.
        return id == card::numeralZero || std::ranges::count(term.lower, id) > 0;
    });
}

bool uselessSingle(int id, const std::vector<Term>& terms) {
    return card::isZero(id) || std::ranges::count(terms, Term{{catalogue().at(id).opposite()}}) > 0;
}

} // namespace

std::vector<TermPlace> Equation::places() const {
    std::vector<TermPlace> all;
    for (Side side : bothSides)
        for (int i = 0; i < std::ssize((*this)[side]); ++i)
            all.push_back({side, i});
    return all;
}

std::optional<Side> solvedSide(const Equation& equation) {
    for (Side side : bothSides) {
        const std::vector<Term>& terms = equation[side];
        // `single` is tested before `front` because it guarantees that there is an upper card.
        if (terms.size() == 1 && terms.front().single() && card::isBox(terms.front().upper.front()))
            return side;
    }
    return std::nullopt;
}

std::vector<int> uselessTerms(const std::vector<Term>& terms) {
    std::vector<int> useless;
    for (int i = 0; i < std::ssize(terms); ++i)
        if (!terms[i].single() && uselessFraction(terms[i]))
            useless.push_back(i);
    // A second pass keeps fractions ahead: a single zero at 0 and a useless fraction at 1 give {1,
    // 0}, so the result need not ascend.
    for (int i = 0; i < std::ssize(terms); ++i)
        if (terms[i].single() && uselessSingle(terms[i].upper.front(), terms))
            useless.push_back(i);
    return useless;
}

} // namespace tolvan::cardalgebra
