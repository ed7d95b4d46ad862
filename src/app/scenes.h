#pragma once

#include "app/configuration.h"
#include "services/scene_names.h"

namespace tolvan {

inline constexpr const char* firstScene = sceneName::firstRun;

/// Every scene of the app, one for each name of `sceneName::all`.
std::vector<SceneEntry> sceneTable(const Configuration& configuration);

} // namespace tolvan
