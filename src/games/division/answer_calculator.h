#pragma once

#include "games/division/question_list.h"

#include <span>

namespace tolvan::division {

/// A stack as the calculator sees it.
struct Pile {
    const OptionModle& option;
    int blocks = 0;
};

struct BuiltAnswer {
    /// Formula source.
    std::string text;
    /// Older levels run an algebra answer's whole numbers into the term before them: 2x4 for 2x + 4.
    std::optional<std::string> oldSpelling{};

    bool matches(std::string_view expected) const { return text == expected || oldSpelling == expected; }
};

namespace DivisionAnswerCalculator {

/// Reads the stacks, in option order, as an answer. Gives nothing for a mode that does not calculate,
/// or when a value is not the kind of number that the mode needs.
std::optional<BuiltAnswer> calculateAnswer(std::string_view mode, std::span<const Pile> stacks);

} // namespace DivisionAnswerCalculator
} // namespace tolvan::division
