#pragma once

#include "frame/frame.h"

namespace tolvan::discount {

/// The child taps the banknotes and price tags of a market stall in the order that the question asks for.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::discount
