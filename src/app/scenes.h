#pragma once

#include "app/configuration.h"

namespace tolvan {

inline constexpr const char* firstScene = "newintroduction";

/// Every scene of the app. A game's scene is named by the slug that the server sends.
std::vector<SceneEntry> sceneTable(const Configuration& configuration);

} // namespace tolvan
