#pragma once

#include "games/bots.h"

namespace tolvan::diction {

/// Waits until a judgement is asked for.
void awaitSentence(LevelPlayer& player);

/// Waits for the next sentence, thinks for that many seconds, and taps Valid or Error.
void judge(LevelPlayer& player, bool valid, float seconds = 0);

} // namespace tolvan::diction
