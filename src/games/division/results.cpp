/*
 * Turns the state of the game into the two kinds of record in the result tree: a section for a
 * judged answer, with its tap counts, and one attempt record for the whole level. Their marks come
 * from the score rules.
 */
#include "games/division/results.h"

#include "engine/base/math.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/level/extract_game_start_page.h"

#include <cmath>

namespace tolvan::division {
namespace {

/// Halves go to the even number.
int roundedProduct(float mark, int count) {
    // A mark of 0.5 gives 2 for five answers (2.5) and 4 for seven (3.5).
    return truncate(std::nearbyint(mark * static_cast<float>(count)));
}

} // namespace

EndGameSection answerRecord(int questionId, std::span<const Pile> stacks, bool passed, float answerTime) {
    EndGameSection section{.id = questionId};
    section.section_attempt_data = {.displayed = true, .time_spent = answerTime, .passed = passed};
    section.section_attempt_data.marks.normal = passed ? truncate(scoreRules().marks.normal.attempt) : 0;
    for (const Pile& pile : stacks)
        section.items.push_back({.id = pile.option.id, .option_attempt_data = {.tap_count = pile.blocks}});
    return section;
}

EndGameDataObject attemptRecord(const Score_algo& rules, const DivisionGlobleVariables& state, bool passed,
                                float seconds) {
    EndGameDataObject attempt{
        .displayed = true, .time_spent = seconds, .passed = passed, .correct_count = state.correctAnswer};
    attempt.marks.normal = roundedProduct(rules.marks.normal.attempt, state.correctAnswer);
    attempt.marks.remaining_lives = roundedProduct(rules.marks.remaining_lives, state.livesCount);

    const auto total = static_cast<float>(attempt.marks.total_marks());
    const Star_Thresholds& stars = rules.end_screen.star_thresholds;
    // With thresholds of 50 and 80, a total of 80 earns two stars and 81 earns three. One star is
    // the least, even for a lost level.
    attempt.star_count = total > stars.three_star ? 3 : total > stars.two_star ? 2 : 1;
    return attempt;
}

} // namespace tolvan::division
