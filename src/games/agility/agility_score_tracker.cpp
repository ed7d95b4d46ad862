#include "games/agility/agility_score_tracker.h"

#include "engine/base/format.h"
#include "games/agility/agility_globle_variables.h"

namespace tolvan::agility {

void AgilityScoreTracker::fixedUpdate() {
    if (currentScore < state().score) {
        currentScore += adder;
    } else if (adder >= 3) {
        --adder;
    } else {
        adder = fullStep;
        currentScore = state().score;
    }
    object().get<Text>().setText(format("{:04}", currentScore));
}

} // namespace tolvan::agility
