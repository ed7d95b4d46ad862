#pragma once

#include "frame/frame.h"

namespace tolvan::estimation {

/// The child drags an arrow to where a value lies on an upright number line.
void buildScene(Scene& scene);

/// Dresses an object as the marker, with the arrow's tip beside its origin.
void drawMarker(Object& object);

std::vector<InstructionPage> instructions();

} // namespace tolvan::estimation
