/*
 * Fits a fixed design area into the window: the smaller of the two side ratios becomes the scale,
 * and the canvas is the window measured in that scale, capped on each side.
 */
#include "engine/scene/screen.h"

#include <algorithm>

namespace tolvan {
namespace {

Vec2 turned(Vec2 portrait, Orientation orientation) {
    return orientation == Orientation::Portrait ? portrait : Vec2{portrait.y, portrait.x};
}

} // namespace

void Screen::turn(Orientation orientation) {
    if (orientation != orientation_)
        std::swap(size.x, size.y);
    orientation_ = orientation;
}

Vec2 Screen::designSize() const {
    return turned({1080, 1920}, orientation_);
}

float Screen::pixelsPerCanvasUnit() const {
    const Vec2 design = designSize();
    // A 1080 x 2400 window gives min(1, 1.25) = 1. The floor keeps canvasSize from dividing by
    // zero when a side is 0.
    return std::max(std::min(size.x / design.x, size.y / design.y), 0.001f);
}

Vec2 Screen::canvasSize() const {
    const Vec2 available = size / pixelsPerCanvasUnit();
    const Vec2 largest = turned({1440, 2520}, orientation_);
    return {std::min(available.x, largest.x), std::min(available.y, largest.y)};
}

} // namespace tolvan
