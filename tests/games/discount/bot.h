#pragma once

#include "games/bots.h"

namespace tolvan::discount {

/// Waits until the card of an option can be tapped, and returns where.
Vec2 awaitCard(LevelPlayer& player, const Json& option);
/// Taps all the cards of a section in their order.
void playSection(LevelPlayer& player, const Json& section);

} // namespace tolvan::discount
