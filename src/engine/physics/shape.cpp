/*
 * Tests shapes for size, points and touch, on which queries, fixtures and events rely. Touch is
 * measured with Box2D's distance function between cores, to which the radii are added afterwards.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>
#include <cmath>

namespace tolvan {
namespace {

/// The corners of a box, or the centre of a circle.
struct Core {
    explicit Core(const Shape& shape)
        : radius(shape.round ? shape.halfSize.x : 0), count(shape.round ? 1 : 4) {
        const Vec2 half = shape.round ? Vec2{} : shape.halfSize;
        corners = {{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
        place.Set({shape.centre.x, shape.centre.y}, radians(shape.degrees));
    }

    float radius;
    int count;
    std::array<b2Vec2, 4> corners;
    b2Transform place;
};

} // namespace

bool Shape::sound() const {
    constexpr float least = 0.001f;
    // A comparison with NaN is false, so such sizes and centres fail too, as do negative sizes.
    return halfSize.x > least && halfSize.y > least && withinReach(halfSize) && withinReach(centre) &&
           std::isfinite(degrees);
}

bool Shape::contains(Vec2 point) const {
    const Vec2 offset = point - centre;
    if (round)
        return offset.length() <= halfSize.x;
    // Measures the offset along the box's own two axes, which saves turning the point.
    return std::abs(dot(offset, Vec2::direction(degrees))) <= halfSize.x &&
           std::abs(dot(offset, Vec2::direction(degrees + 90))) <= halfSize.y;
}

std::optional<Vec2> touchPoint(const Shape& a, const Shape& b, float margin) {
    // A cheap test with circles around both shapes, which rules out distant pairs before the
    // costly one.
    if ((a.centre - b.centre).length() > a.halfSize.length() + b.halfSize.length() + margin)
        return std::nullopt;
    const Core first(a);
    const Core second(b);
    b2DistanceInput input{{}, {}, first.place, second.place, false};
    input.proxyA.Set(first.corners.data(), first.count, 0);
    input.proxyB.Set(second.corners.data(), second.count, 0);
    b2SimplexCache cache{};
    b2DistanceOutput nearest;
    b2Distance(&nearest, &cache, &input);

    constexpr float rounding = 1e-5f;
    const float radii = first.radius + second.radius;
    if (nearest.distance > radii + margin + rounding)
        return std::nullopt;
    // Splits the line between the cores by radius: circles of radius 1 and 3 whose centres are 4
    // apart touch 1 from the first. Against a box, the point lies on the box; two boxes use the
    // middle.
    return mix(Vec2{nearest.pointA.x, nearest.pointA.y}, Vec2{nearest.pointB.x, nearest.pointB.y},
               radii > 0 ? first.radius / radii : 0.5f);
}

float degreesOf(const Matrix& space) {
    // A space turned by 90 degrees has its y axis at (-1, 0), which gives atan2(1, 0), or 90.
    return std::atan2(-space.up.x, space.up.y) * 180 / pi;
}

bool withinReach(Vec2 vector) {
    return vector.length() < 1e5f;
}

} // namespace tolvan
