#pragma once

#include "frame/frame.h"

namespace tolvan::refinement {

/// The child works a problem out block by block, each against a countdown of its own.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::refinement
