#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/scene.h"

namespace tolvan {

/// What the Main scene needs of the victory cards, which stand above it.
struct CardHooks {
    /// A card's picture by its slug, or an empty sprite. Without it, topics keep a common picture.
    std::function<Sprite(std::string_view slug)> picture{};
    /// Opens the collection. Without it, the map has no button for that.
    std::function<void()> openCollection{};
};

/// The account pages, and for a signed-in child the level map with the home pages over it.
void buildMainScene(Scene& scene, const CardHooks& cards);

} // namespace tolvan
