#pragma once

#include "frame/frame.h"

namespace tolvan::purchasing {

/// The child answers shopping questions at a market stall, one card at a time.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::purchasing
