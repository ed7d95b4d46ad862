#pragma once

#include "frame/frame.h"

namespace tolvan::diction {

/// The child judges sentences as valid or in error, and each right judgement rows a boat across a lake.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::diction
