#pragma once

#include "games/proportion/chunk_genrator.h"
#include "services/layers.h"

namespace tolvan::proportion {

/// The board's layers, from the back to the front.
namespace depth {
inline constexpr int farClouds = layer::world - 6;
inline constexpr int shade = layer::world - 5;
inline constexpr int pillars = layer::world - 4;
inline constexpr int glow = layer::world - 3;
inline constexpr int pole = layer::world - 2;
inline constexpr int nearClouds = layer::world - 1;
inline constexpr int stars = layer::world + 1;
} // namespace depth

/// In world units: enough to run off the tallest screen.
inline constexpr float columnHeight = 34;

/// An empty column on its pole between two pillars, with its light.
ChunkGenrator& buildBoard(Object& board);
/// Drifting clouds, and a bank of them out of which the column rises.
void buildClouds(Object& stage);

} // namespace tolvan::proportion
