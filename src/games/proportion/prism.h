#pragma once

#include "engine/ui/surface.h"
#include "games/proportion/chunk_manager.h"

namespace tolvan::proportion {

/// The thickness of the pole on which the chunks turn, in world units.
float poleWidth(int faceCount);

/// Builds the chunk for one block of a section: a lit prism with a face on each side. `pitch` is the
/// distance to its neighbours' centres.
ChunkManager& buildChunk(Object& chunk, const PrapotionSections& section, int row, float pitch, Light& light);

} // namespace tolvan::proportion
