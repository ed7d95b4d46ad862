#pragma once

#include "games/bots.h"

namespace tolvan::agility {

/// Waits for a question to be on screen with the game taking taps, closing hints and notes on the way.
void awaitQuestion(LevelPlayer& player, std::string_view question);
/// The same, and taps an option, counted from 0.
void answer(LevelPlayer& player, std::string_view question, int option);

} // namespace tolvan::agility
