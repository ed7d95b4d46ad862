#pragma once

#include "engine/scene/scene.h"
#include "services/scene_names.h"

/// The card algebra game: an equation laid out as cards, to be changed until the box stands alone.
///
///     algebra/    cards, equations and the moves that keep them true; knows nothing of scenes
///     board/      shows a puzzle, and turns the pointer into its moves
///     screen/     the level around the board: content, lid, result panel, upload and sound
///     tutorial/   the animation of the first visit
namespace tolvan::cardalgebra {

inline constexpr const char* gameScene = sceneName::cardAlgebra;
inline constexpr const char* tutorialScene = sceneName::cardAlgebraTutorial;

/// Both are laid out for landscape.
void buildScene(Scene& scene);
void buildTutorialScene(Scene& scene);

} // namespace tolvan::cardalgebra
