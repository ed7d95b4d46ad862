#pragma once

#include "games/bots.h"

namespace tolvan::purchasing {

/// Waits until a question takes answers, and taps its right one or its first wrong one.
void answer(LevelPlayer& player, const Json& section, bool right = true);

} // namespace tolvan::purchasing
