#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"

namespace tolvan {

/// Draws a frame without a graphics card. The bitmap takes the list's size.
void rasterise(const DrawList& list, Bitmap& target);

} // namespace tolvan
