#pragma once

#include "frame/frame.h"

namespace tolvan::conversion {

class ConversionGameController;

/// The child stacks value blocks into a tower that must ascend from the bottom.
void buildScene(Scene& scene);

/// The game alone, in a frame that the caller has built. The first-run scene plays its demo with it, as
/// an introduction without a countdown.
ConversionGameController& buildGame(Scene& scene, const Frame& frame, bool introduction = false);

std::vector<InstructionPage> instructions();

} // namespace tolvan::conversion
