#pragma once

#include "engine/base/math.h"

#include <optional>

namespace tolvan {

/// A turned box or a circle, in world units.
struct Shape {
    Vec2 centre;
    /// Both are the radius for a circle.
    Vec2 halfSize;
    float degrees = 0;
    bool round = false;

    /// False for one that is too small, too large or too far away to take part in anything.
    bool sound() const;
    bool contains(Vec2 point) const;
};

/// A point where two sound shapes overlap or come within `margin` of each other.
std::optional<Vec2> touchPoint(const Shape& a, const Shape& b, float margin = 0);

/// How far the y axis of a space is turned anticlockwise, which mirroring left and right leaves alone.
float degreesOf(const Matrix& space);

/// Whether a place or a speed is finite and small enough to calculate with.
bool withinReach(Vec2 vector);

} // namespace tolvan
