#pragma once

#include "games/bots.h"

namespace tolvan::tapping {

/// Waits for the next question card and taps it.
void openCard(LevelPlayer& player);

/// The name of the section's bubble for an option.
std::string bubble(std::size_t option);

/// Waits until an option's bubble is wholly in view, and taps it.
void tapBubble(LevelPlayer& player, std::size_t option);

} // namespace tolvan::tapping
