#pragma once

#include "games/bots.h"
#include "support/local_server.h"

namespace tolvan {

/// From the first launch through the welcome to the press of Play in the demo level.
void startDemo(LevelPlayer& player);

/// From the first launch through the welcome and the demo level to the mobile-number panel.
void playDemo(LevelPlayer& player);

/// From the first launch to the loss page, by dropping every block at the bottom of the tower.
void loseDemo(LevelPlayer& player);

/// Types into a field as a real keyboard does.
void fillIn(Player& player, std::string_view field, std::string text);

/// From the mobile-number panel through the one-time code to the Main scene.
void signUpByPhone(Player& player, const LocalServer& server);

} // namespace tolvan
