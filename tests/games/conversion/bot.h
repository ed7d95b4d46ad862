#pragma once

#include "games/bots.h"

namespace tolvan::conversion {

/// Waits for a block to be out and drags it into a slot, counted from the bottom.
void dropAt(LevelPlayer& player, const Json& option, int slot);

/// The slot in which an option belongs among those before it.
int slotOf(const Json& section, std::size_t option);

} // namespace tolvan::conversion
