#pragma once

#include "games/bots.h"

namespace tolvan::proportion {

/// Taps the opening instruction away, once any hint has been closed.
void dismissInstruction(LevelPlayer& player);
/// Waits until a swipe would count.
void awaitTurn(LevelPlayer& player);
/// The key of the face that each chunk shows, from the top, as read from the screen.
std::vector<std::string> frontKeys(const Json& section);
/// Swipes across a row's chunk by so many pixels, and lets it come to rest.
void swipe(LevelPlayer& player, int row, float pixels);
/// Turns the chunks until one more set is counted. That is the set of `key`, unless another one turns
/// up on the way. Returns its key.
std::string matchSet(LevelPlayer& player, const Json& section, const std::string& key);
/// Matches the section's sets until none is left or the level has ended. Returns their keys in order.
std::vector<std::string> matchSection(LevelPlayer& player, const Json& section);

} // namespace tolvan::proportion
