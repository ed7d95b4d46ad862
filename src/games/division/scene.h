#pragma once

#include "frame/frame.h"

namespace tolvan::division {

/// The child builds each answer by stacking blocks, which the question's mode adds, multiplies or spells.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::division
