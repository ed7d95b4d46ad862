#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The three card pages, closed, with their `VictoryCardController` on the returned object. With
/// `training` it opens the collection instead of a level's cards.
Object& buildVictoryCards(Object& canvas, bool training);

} // namespace tolvan
