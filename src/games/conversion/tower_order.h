#pragma once

#include <vector>

/// The tower's arithmetic. Lists run from the bottom up, and heights are in slots.
namespace tolvan::conversion {

/// Equal sequence numbers may stand in either order.
bool isValidSequence(const std::vector<int>& sequences);

/// Where the block in slot `dropped` belongs, the others being in order. It moves no further than it must.
int rightfulSlot(const std::vector<int>& sequences, int dropped);

/// The slot that the tower opens for a block dragged to height `y`. The gap stays at `gap` until the block
/// passes the middle of a neighbour; `heights` are the tower's blocks as they stand at the moment.
int gapFor(float y, const std::vector<float>& heights, int gap);

} // namespace tolvan::conversion
