#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"

#include <span>
#include <vector>

namespace tolvan {

/// Draws a frame without a graphics card. The bitmap takes the list's size.
void rasterise(const DrawList& list, Bitmap& target);
/// Draws only the pixels of a frame inside `area`, in whole pixels, exactly as drawing all of it would. The
/// target has the list's size; where it is smaller, less is drawn.
void rasterise(const DrawList& list, BitmapView target, Rect area);
/// Draws the pixels inside each of `areas` as one frame, which may reuse what earlier frames drew. Areas
/// that do not overlap are drawn together, each quad once for all of them.
void rasterise(const DrawList& list, BitmapView target, std::span<const Rect> areas);
/// The same, with areas that do not overlap cut into up to `bands` bands of rows, as far as they hold
/// enough pixels, which threads of their own draw at once. Every pixel comes out as it would from one
/// thread. Returns the seconds that the bands took, added up.
double rasterise(const DrawList& list, BitmapView target, std::span<const Rect> areas, int bands);
/// Turns a picture of the `shown` frame into one of `list` by drawing only where they differ, and returns
/// those rectangles. A bitmap of another size is drawn whole.
std::vector<Rect> rasteriseChanges(const DrawList& list, const DrawList& shown, Bitmap& target);

} // namespace tolvan
