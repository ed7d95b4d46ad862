#pragma once

#include "frame/frame.h"

namespace tolvan::tapping {

/// The child taps the right answers among rising bubbles, and so frees the fish inside.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::tapping
