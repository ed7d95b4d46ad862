#pragma once

#include "frame/end/game_data.h"
#include "frame/level/score_algo.h"
#include "games/division/division_globle_variables.h"

/// The records that the game puts into the result tree.
namespace tolvan::division {

/// The section record of the answer just judged, with the blocks of each stack.
EndGameSection answerRecord(int questionId, std::span<const Pile> stacks, bool passed, float answerTime);

/// Its stars are not those of the end page: they leave the speedy points out, and a total has to pass a
/// threshold, not just reach it.
EndGameDataObject attemptRecord(const Score_algo& rules, const DivisionGlobleVariables& state, bool passed,
                                float seconds);

} // namespace tolvan::division
