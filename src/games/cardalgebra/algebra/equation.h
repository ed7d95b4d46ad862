#pragma once

#include <optional>
#include <vector>

namespace tolvan::cardalgebra {

enum class Side { Left, Right };
enum class Row { Upper, Lower };

inline constexpr Side bothSides[] = {Side::Left, Side::Right};
inline constexpr Row bothRows[] = {Row::Upper, Row::Lower};

constexpr Side otherSide(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// One of something for each side of the equation.
template <class T>
struct Sides {
    T left{};
    T right{};

    T& operator[](Side side) { return side == Side::Left ? left : right; }
    const T& operator[](Side side) const { return side == Side::Left ? left : right; }
    bool operator==(const Sides&) const = default;
};

/// The product of the upper cards over the product of the lower cards, by their identities.
struct Term {
    std::vector<int> upper;
    std::vector<int> lower{};

    std::vector<int>& operator[](Row row) { return row == Row::Upper ? upper : lower; }
    const std::vector<int>& operator[](Row row) const { return row == Row::Upper ? upper : lower; }
    bool operator==(const Term&) const = default;

    /// One card and nothing else. Every other term counts as a fraction.
    bool single() const { return upper.size() == 1 && lower.empty(); }
};

struct TermPlace {
    Side side = Side::Left;
    int index = 0;

    bool operator==(const TermPlace&) const = default;
};

struct CardPlace {
    TermPlace term;
    Row row = Row::Upper;
    int index = 0;

    bool operator==(const CardPlace&) const = default;
};

/// Two sums of terms. A side without terms is zero.
struct Equation : Sides<std::vector<Term>> {
    Term& term(TermPlace place) { return (*this)[place.side].at(place.index); }
    const Term& term(TermPlace place) const { return (*this)[place.side].at(place.index); }
    int card(CardPlace place) const { return term(place.term)[place.row].at(place.index); }
    /// Of every term, the left side's first.
    std::vector<TermPlace> places() const;
};

/// The side that holds nothing but the box; the left one if both do.
std::optional<Side> solvedSide(const Equation& equation);

/// The indices of the terms that could have been made simpler, fractions first.
std::vector<int> uselessTerms(const std::vector<Term>& terms);

} // namespace tolvan::cardalgebra
