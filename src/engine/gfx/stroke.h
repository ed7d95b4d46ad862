#pragma once

#include "engine/gfx/tessellator.h"

namespace tolvan {

/// Draws a line with round joints and ends as one band, so that a translucent one is even throughout.
/// `pixel` is the size of a pixel in the drawing's units.
void stroke(Tessellator& tessellator, std::span<const Vec2> points, float width, float pixel, bool closed);

} // namespace tolvan
