#pragma once

#include "frame/end/game_data.h"
#include "frame/level/score_algo.h"
#include "games/division/answer_calculator.h"

/// The records that the game puts into the result tree.
namespace tolvan::division {

EndGameSection sectionRecord(const Score_algo& rules, int questionId, std::span<const Pile> stacks,
                             bool passed, float answerTime);

struct Tally {
    int correctAnswer = 0;
    int livesCount = 0;
};

/// Its stars are not those of the end page: they leave the speedy points out, and a total has to pass a
/// threshold, not just reach it.
EndGameDataObject attemptRecord(const Score_algo& rules, Tally tally, bool passed, float seconds);

} // namespace tolvan::division
