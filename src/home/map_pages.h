#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The map's page of that index, with its `Biome`. The countries come round again on a long map.
Object& buildMapPage(Object& parent, int index);

/// The scrolling road: the castle, an empty column for the pages, which is returned, and the village.
Object& buildRoad(Object& view);

} // namespace tolvan
