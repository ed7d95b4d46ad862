/*
 * Counts the shown total up by 30 a step, perhaps past the score, then holds 28 steps before
 * showing it exactly.
 */
#include "games/agility/agility_score_tracker.h"

#include "engine/base/format.h"

namespace tolvan::agility {

void AgilityScoreTracker::fixedUpdate() {
    if (currentScore < state_.score) {
        currentScore += adder;
    } else if (adder >= 3) {
        --adder;
    } else {
        adder = fullStep;
        currentScore = state_.score;
    }
    object().get<Text>().setText(format("{:04}", currentScore));
}

} // namespace tolvan::agility
