/*
 * Pins down how a set of piles becomes the text of an answer, and how a finished attempt becomes
 * marks and stars. The answer cases go through two helpers, one turning short stack descriptions
 * into piles for calculateAnswer, the other reducing its optional result to a string. The scoring
 * case fills in rules and state by hand and reads the record that attemptRecord returns.
 */
#include "games/division/results.h"

#include <gtest/gtest.h>

namespace tolvan::division {
namespace {

struct Blocks {
    int count;
    const char* value;
    const char* type = "int";
    const char* display = "";
};

std::optional<BuiltAnswer> build(std::string_view mode, const std::vector<Blocks>& stacks) {
    std::vector<OptionModle> options;
    for (const Blocks& blocks : stacks)
        options.push_back({.type = blocks.type, .display = blocks.display, .value = blocks.value});
    std::vector<Pile> piles;
    for (std::size_t index = 0; index < stacks.size(); ++index)
        piles.push_back({options[index], stacks[index].count});
    return DivisionAnswerCalculator::calculateAnswer(mode, piles);
}

// "(none)" marks a refused calculation, which keeps it apart from an answer that was built but is
// empty.
std::string text(std::string_view mode, const std::vector<Blocks>& stacks) {
    return build(mode, stacks).value_or(BuiltAnswer{"(none)"}).text;
}

TEST(DivisionAnswer, EachModeReadsTheStacksItsOwnWay) {
    const struct {
        const char *mode, *stacked, *empty;
    } cases[] = {
        {"addition", "8", "0"},
        {"multiple_addition", "8", "0"},
        {"multiplication", "18", "1"},
        {"addition_algebra", "6 + 2", ""},
        {"multiplication_factor", R"(3 \vartimes 3 \vartimes 2)", ""},
        {"multiplication_factor_exponent", R"({3}^{2} \vartimes 2)", ""},
        {"multiplication_expansion", R"(2 \times 3 + 1 \times 2)", ""},
        {"multiplication_long", R"(3 \times 3 \times 2)", ""},
        {"addition_roman_left", "XXI", ""},
        {"addition_roman_right", "IXX", ""},
        {"subtraction", "(none)", "(none)"},
        {"division", "(none)", "(none)"},
        {"Addition", "(none)", "(none)"},
    };
    for (const auto& [mode, stacked, empty] : cases) {
        // Two 3s, no 5 and one 2 give the sum 2 x 3 + 2 = 8 and the product 3 x 3 x 2 = 18. Roman
        // left reads the piles in order, roman right reads them in reverse.
        EXPECT_EQ(text(mode, {{2, "3", "int", "X"}, {0, "5", "int", "V"}, {1, "2", "math", "I"}}), stacked)
            << mode;
        // With no blocks at all, a sum is 0, a product is 1 and the written-out modes give an
        // empty text.
        EXPECT_EQ(text(mode, {{0, "3"}, {0, "5"}}), empty) << mode;
    }
}

TEST(DivisionAnswer, NumbersComeOutExact) {
    EXPECT_EQ(text("multiple_addition", {{9, "0.1"}, {4, "0.01"}}), "0.94");
    // In binary floating point, three times 0.1 less 0.3 leaves a tiny remainder, which would show
    // here.
    EXPECT_EQ(text("multiple_addition", {{3, "0.1"}, {1, "-0.3"}}), "0");
    EXPECT_EQ(text("multiple_addition", {{1, "1.23456789"}}), "1.234568");
    EXPECT_EQ(text("multiplication", {{3, "0.1"}, {1, "7"}}), "0.007");
    EXPECT_EQ(text("multiplication", {{1, "-2"}, {1, "0"}}), "0");
    EXPECT_EQ(text("addition", {{3, "1000000000"}, {2, "-40000"}}), "2999920000");
}

TEST(DivisionAnswer, AValueOfTheWrongKindStopsTheCalculation) {
    // Addition takes whole numbers only and reads the value of an empty pile too, whereas
    // multiplication below skips the empty "x".
    EXPECT_FALSE(build("addition", {{1, "3"}, {0, "0.5"}}));
    EXPECT_FALSE(build("addition", {{2, "9223372036854775807"}}));
    EXPECT_FALSE(build("multiple_addition", {{1, "x"}}));
    EXPECT_FALSE(build("addition_algebra", {{1, "x", "int"}}));
    EXPECT_EQ(text("multiplication", {{1, "3"}, {0, "x"}}), "3");
}

TEST(DivisionAnswer, AWholeNumberAfterATermIsAddedAndTheOldSpellingStillMatches) {
    const BuiltAnswer sum = build("addition_algebra", {{2, "x", "math"}, {1, "4"}}).value();
    EXPECT_EQ(sum.text, "2x + 4");
    EXPECT_TRUE(sum.matches("2x + 4"));
    EXPECT_TRUE(sum.matches("2x4"));
    EXPECT_FALSE(sum.matches("2x+4"));
    // Three blocks of -1 make -3, which brings its own sign and gets no " + ".
    EXPECT_EQ(text("addition_algebra", {{2, "x", "math"}, {3, "-1"}}), "2x-3");
}

TEST(DivisionResults, MarksRoundToEvenAndStarsNeedMoreThanTheThreshold) {
    Score_algo rules;
    rules.marks.normal.attempt = 10;
    rules.marks.remaining_lives = 2.5f;
    rules.end_screen.star_thresholds = {.two_star = 22, .three_star = 32};
    const auto record = [&](int rightAnswers, int lives) {
        DivisionGlobleVariables state;
        state.correctAnswer = rightAnswers;
        state.livesCount = lives;
        return attemptRecord(rules, state, true, 0);
    };
    // One life gives 2.5, which rounds to the even 2, and three give 7.5, which rounds to 8.
    EXPECT_EQ(record(3, 1).marks.remaining_lives, 2);
    EXPECT_EQ(record(3, 3).marks.remaining_lives, 8);
    // 2 x 10 + 2 = 22 only equals the two-star threshold, so it stays at one star; 30 + 2 = 32
    // likewise misses the third, and 30 + 5 passes it.
    EXPECT_EQ(record(2, 1).star_count, 1);
    EXPECT_EQ(record(3, 1).star_count, 2);
    EXPECT_EQ(record(3, 2).star_count, 3);
}

} // namespace
} // namespace tolvan::division
