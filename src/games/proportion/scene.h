#pragma once

#include "frame/frame.h"

namespace tolvan::proportion {

/// The child turns a column of blocks until the faces in front all show the same amount.
void buildScene(Scene& scene);

std::vector<InstructionPage> instructions();

} // namespace tolvan::proportion
