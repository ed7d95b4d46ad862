#pragma once

#include "frame/frame.h"

namespace tolvan::percentage {

/// The child unlocks a treasure chest by typing each answer, one character to a slot.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::percentage
