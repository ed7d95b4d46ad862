#pragma once

#include "games/bots.h"

namespace tolvan::percentage {

/// Waits until that round, counted from 1, takes an answer.
void awaitRound(LevelPlayer& player, int round);
/// Taps the key of each character, in the order given.
void tapKeys(LevelPlayer& player, std::string_view characters);

} // namespace tolvan::percentage
