#pragma once

#include "engine/base/event.h"

namespace tolvan {

class Scene;

/// The first call of every scene's builder. The first time, it builds the two objects that are kept
/// across scenes, `SoundManager` and `NoInternet`; later it clears what the last scene did to them.
void addServices(Scene& scene);

/// Where a child goes after a logout from the map, or when the server no longer knows the token.
void loadFirstRunScene();

/// A child has proved who they are, in whichever scene: later launches go straight to the Main scene.
void finishFirstRun();
bool firstRunFinished();

/// Forgets the user: every setting, the stored password and the held token.
void deleteAllSettings();
/// Raised after that, for whoever keeps something of the user's in memory.
inline Event<> _OnSettingsDeleted;

} // namespace tolvan
