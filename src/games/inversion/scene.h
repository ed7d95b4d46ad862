#pragma once

#include "frame/frame.h"

namespace tolvan::inversion {

/// The child pops rising balloons in pairs of opposites before one of them reaches the thorns.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::inversion
