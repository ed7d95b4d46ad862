#pragma once

#include "driver/player.h"

/// Working the Main scene's level map by pointer.
namespace tolvan {

class LocalServer;

/// Waits until the map has loaded, and closes the explore panel if it has opened by itself.
void waitForMap(Player& player);

/// Drags the map to the level of that number and opens its pop-up.
void openLevel(Player& player, int number);

/// From a Main scene that may still be loading into the level's game.
void enterLevel(Player& player, int number);

/// The number that a level has on the whole map; 0 when the server has no level of that id.
int levelNumber(const LocalServer& server, const std::string& token, int levelId);

} // namespace tolvan
