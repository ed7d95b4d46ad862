#pragma once

#include "frame/frame.h"

namespace tolvan::agility {

/// A quiz against a sinking plane: each right answer sends it up again.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::agility
