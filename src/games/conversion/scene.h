#pragma once

#include "frame/frame.h"

namespace tolvan::conversion {

class ConversionGameController;

/// The child stacks value blocks into a tower that must ascend from the bottom.
void buildScene(Scene& scene);

/// Builds, on the canvas, the button that ends the demo's closing dialogue.
using WonButtonBuilder = std::function<Button&(Object& canvas)>;

/// The game alone, in a frame that the caller has built. Given a way to build the won button, it is the
/// first-run scene's demo: an introduction without a countdown.
ConversionGameController& buildGame(Scene& scene, const Frame& frame,
                                    const WonButtonBuilder& addWonButton = {});

std::vector<InstructionPage> instructions();

} // namespace tolvan::conversion
