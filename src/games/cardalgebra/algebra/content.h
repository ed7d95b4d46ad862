#pragma once

#include "engine/json/mapping.h"
#include "games/cardalgebra/algebra/equation.h"

namespace tolvan::cardalgebra {

struct FractionFractions {
    std::vector<int> upper;
    std::vector<int> lower;
    TOLVAN_FIELDS(upper, lower)
};

struct FractionSide {
    /// The single cards.
    std::vector<int> items;
    std::vector<FractionFractions> fractions;
    TOLVAN_FIELDS(items, fractions)
};

using FractionLeft = FractionSide;
using FractionRight = FractionSide;

/// The deck.
struct FractionBottom {
    std::vector<int> items;
    TOLVAN_FIELDS(items)
};

struct FractionSections {
    FractionLeft left;
    FractionRight right;
    FractionBottom bottom;
    TOLVAN_FIELDS(left, right, bottom)
};

struct FractionHint {
    std::string type;
    TOLVAN_FIELDS(type)
};

enum class Setup {
    /// Terms lie scattered on two cloths.
    Fraction,
    /// Terms stand in a row, with plus signs and an equals sign.
    Linear,
    /// A row too, in which zeros and ones are numerals.
    Equation,
};

struct FractionQuestions {
    int id = 0;
    /// "addition": deck cards are only added. "fraction": they also multiply and divide.
    std::string mode;
    /// The step target.
    int steps = 0;
    std::string setup;
    FractionSections sections;
    /// Only the first counts.
    std::vector<FractionHint> hints;
    TOLVAN_FIELDS(id, mode, steps, setup, sections, hints)

    Setup layout() const;
    /// Each side has its fractions first, then its singles.
    Equation equation() const;
    bool hinted() const { return !hints.empty(); }
    /// It has a term, is not solved already, all its cards are in the catalogue, and no zero can come
    /// to divide.
    bool playable() const;
};

/// A level's content.
struct ZididuBoxModel {
    int id = 0;
    std::vector<FractionQuestions> questions;
    TOLVAN_FIELDS(id, questions)
};

} // namespace tolvan::cardalgebra
