/*
 * Turns stacks of blocks into the answer that they make, in the calculation mode that a level
 * names. calculateAnswer picks one reader: some work out a number, and the others write a term for
 * each stack that has blocks and join the terms into formula text. Stacks are read in the order
 * given, except in the right-hand Roman mode, which reads them backwards. Where a needed number
 * does not parse, or a whole number overflows, there is no answer at all instead of a partial one.
 */
#include "games/division/answer_calculator.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "games/division/division_constants.h"

#include <cmath>

namespace tolvan::division::DivisionAnswerCalculator {
namespace {

using Piles = std::span<const Pile>;
using Result = std::optional<BuiltAnswer>;

// BuiltAnswer::matches compares text exactly, so these spaces, and the choice between the two
// signs, decide whether an answer equals the expected one.
constexpr std::string_view vartimes = R"( \vartimes )";
constexpr std::string_view times = R"( \times )";
constexpr std::string_view plus = " + ";

std::optional<long long> wholeWorth(const Pile& pile) {
    const std::optional<long long> value = parseLong(pile.option.value);
    long long worth = 0;
    // The builtin returns true when the product does not fit. An unreadable value fails even for a
    // stack without blocks.
    if (!value || __builtin_mul_overflow(*value, pile.blocks, &worth))
        return std::nullopt;
    return worth;
}

BuiltAnswer decimal(double number) {
    // Seven significant digits hide rounding, so 0.1 + 0.2 reads 0.3, while 12345678 turns into
    // 1.234568E+07. Zero is spelled out because a negative zero would print as -0.
    return {number == 0 ? "0" : format("{:.7G}", number)};
}

Result wholeSum(Piles stacks) {
    long long sum = 0;
    for (const Pile& pile : stacks) {
        const std::optional<long long> worth = wholeWorth(pile);
        if (!worth || __builtin_add_overflow(sum, *worth, &sum))
            return std::nullopt;
    }
    return BuiltAnswer{std::to_string(sum)};
}

Result decimalSum(Piles stacks) {
    double sum = 0;
    double magnitude = 0;
    for (const Pile& pile : stacks) {
        const std::optional<double> value = parseDouble(pile.option.value);
        if (!value)
            return std::nullopt;
        sum += *value * pile.blocks;
        // Makes the cut-off below grow with the terms: for 3 x 0.1 and -0.3 the magnitude is 0.6
        // and the cut-off 6e-15, far above the leftover of about 5.6e-17.
        magnitude += std::abs(*value * pile.blocks);
    }
    // Terms that cancel, such as 3 x 0.1 and -0.3, leave a trace of rounding behind.
    return decimal(std::abs(sum) < magnitude * 1e-14 ? 0 : sum);
}

Result product(Piles stacks) {
    double result = 1;
    for (const Pile& pile : stacks) {
        // Skipped before its value is parsed, so an unused stack need not hold a number. With no
        // blocks at all the product is 1.
        if (pile.blocks == 0)
            continue;
        const std::optional<double> value = parseDouble(pile.option.value);
        if (!value)
            return std::nullopt;
        result *= std::pow(*value, pile.blocks);
    }
    return decimal(result);
}

Result algebraSum(Piles stacks) {
    std::string text;
    std::string oldSpelling;
    bool first = true;
    for (const Pile& pile : stacks) {
        if (pile.blocks == 0)
            continue;
        std::string term;
        if (pile.option.type == DivisionConstants::Int) {
            const std::optional<long long> worth = wholeWorth(pile);
            if (!worth)
                return std::nullopt;
            // The plus goes into `text` alone, and that is the whole difference between the two
            // spellings. A negative number brings its own sign: 2x and then -4 read 2x-4 in both.
            if (*worth >= 0 && !text.empty())
                text += plus;
            term = std::to_string(*worth);
        } else if (pile.option.type == DivisionConstants::Math) {
            // A single block is written without a factor, x and not 1x.
            const std::string factor = pile.blocks > 1 ? std::to_string(pile.blocks) : "";
            term = format("{}{}{}", first ? "" : plus, factor, pile.option.value);
        }
        text += term;
        oldSpelling += term;
        first = false;
    }
    return BuiltAnswer{text, oldSpelling};
}

std::string repeated(std::string_view unit, int count, std::string_view separator = "") {
    std::string text;
    for (int index = 0; index < count; ++index)
        text.append(index > 0 ? separator : "").append(unit);
    return text;
}

/// One term for each stack that has blocks.
BuiltAnswer joined(Piles stacks, std::string_view separator, std::string (*term)(const Pile&)) {
    std::string text;
    // Counts the terms written, not the stacks passed, so an empty first stack leaves no separator
    // at the front.
    int counter = 0;
    for (const Pile& pile : stacks)
        if (pile.blocks > 0)
            text.append(counter++ > 0 ? separator : "").append(term(pile));
    return {text};
}

std::string factors(const Pile& pile) {
    // Uses the separator that also joins the stacks, so three 2s and one 5 read as one even chain
    // of four factors.
    return repeated(pile.option.value, pile.blocks, vartimes);
}

std::string longFactors(const Pile& pile) {
    return repeated(pile.option.value, pile.blocks, times);
}

std::string power(const Pile& pile) {
    // Doubled braces print as one, so three blocks of 2 give {2}^{3}. A single block stays a plain
    // 2.
    return pile.blocks == 1 ? pile.option.value : format("{{{}}}^{{{}}}", pile.option.value, pile.blocks);
}

std::string multiple(const Pile& pile) {
    return format("{}{}{}", pile.blocks, times, pile.option.value);
}

std::string letters(const Pile& pile) {
    // Takes what the block displays, not its value: three blocks that display X give XXX.
    return repeated(pile.option.display, pile.blocks);
}

} // namespace

std::optional<BuiltAnswer> calculateAnswer(std::string_view mode, std::span<const Pile> stacks) {
    using namespace DivisionConstants;
    if (mode == Addition)
        return wholeSum(stacks);
    if (mode == MULTIPLE_ADDITION)
        return decimalSum(stacks);
    if (mode == Multiplication)
        return product(stacks);
    if (mode == AlgebraAdition)
        return algebraSum(stacks);
    if (mode == MultiplicationFactor)
        return joined(stacks, vartimes, factors);
    if (mode == MultiplicationFactorExponent)
        return joined(stacks, vartimes, power);
    if (mode == MULTIPLICATION_LONG)
        return joined(stacks, times, longFactors);
    if (mode == MultiExpantion)
        return joined(stacks, plus, multiple);
    if (mode == ADDITION_ROMAN_LEFT)
        return joined(stacks, "", letters);
    // A Pile holds a reference and cannot be assigned, so the piles are copied in reverse instead
    // of being swapped. The temporary vector lives until `joined` has returned, and the result
    // owns its text.
    if (mode == ADDITION_ROMAN_RIGHT)
        return joined(std::vector<Pile>(stacks.rbegin(), stacks.rend()), "", letters);
    if (mode == Subtraction || mode == Division)
        log::debug("Work is in Progress...");
    return std::nullopt;
}

} // namespace tolvan::division::DivisionAnswerCalculator
