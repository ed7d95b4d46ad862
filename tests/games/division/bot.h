#pragma once

#include "games/bots.h"

namespace tolvan::division {

/// Waits until a question's stacks can be played, and returns their stands from left to right.
std::vector<Seen> awaitStacks(LevelPlayer& player);

/// Taps each stand as often as `blocks` says.
void stack(LevelPlayer& player, const std::vector<int>& blocks);

/// The fewest blocks that build a question's answer. Fails when no blocks do.
std::vector<int> solve(const Json& question);

} // namespace tolvan::division
