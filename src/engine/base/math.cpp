/*
 * Does the geometry that needs more than the header's inline arithmetic, with glm for quaternions
 * and 3x3 inverses. Values cross over and back through `toGlm` and `fromGlm`. `Matrix::unmap` and
 * `Projection::unproject` both undo a map with `solve`, which finds how much of each column makes
 * up a given vector.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvan {
namespace {

glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

glm::quat toGlm(Quat q) {
    // glm takes w first, though `Quat` keeps it last.
    return {q.w, q.x, q.y, q.z};
}

Vec3 fromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

Quat fromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// The weights of three columns that add up to `sum`; zero when the columns are dependent.
Vec3 solve(Vec3 a, Vec3 b, Vec3 c, Vec3 sum) {
    // In double, because the product of three tiny scales could round to 0 in float and pass for
    // dependent columns.
    const glm::dmat3 columns{toGlm(a), toGlm(b), toGlm(c)};
    if (glm::determinant(columns) == 0)
        return {};
    return fromGlm(glm::vec3(glm::inverse(columns) * glm::dvec3(toGlm(sum))));
}

} // namespace

int truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is dealt with first, since `clamp` would let it through to a cast that is undefined for
    // it. 3e9 stops at 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::normalized() const {
    return Vec3(*this).normalized().xy();
}

Vec2 Vec2::direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

float Vec3::length() const {
    return std::sqrt(dot(*this, *this));
}

Vec3 Vec3::normalized() const {
    const float size = length();
    return size > 0 ? *this * (1 / size) : Vec3{};
}

Quat Quat::around(Vec3 axis, float degrees) {
    return fromGlm(glm::angleAxis(radians(degrees), toGlm(axis.normalized())));
}

Quat Quat::euler(Vec3 degrees) {
    return around({0, 1, 0}, degrees.y) * around({1, 0, 0}, degrees.x) * around({0, 0, 1}, degrees.z);
}

Quat Quat::slerp(Quat from, Quat to, float t) {
    return fromGlm(glm::slerp(toGlm(from), toGlm(to), clamp01(t)));
}

Quat Quat::operator*(Quat other) const {
    // Normalized so that rounding does not build up over a long chain of turns.
    return fromGlm(glm::normalize(toGlm(*this) * toGlm(other)));
}

Vec3 Quat::operator*(Vec3 vector) const {
    return fromGlm(toGlm(*this) * toGlm(vector));
}

Quat Quat::inverse() const {
    // This is the inverse only while the quaternion has length 1.
    return {-x, -y, -z, w};
}

Matrix Matrix::of(Vec3 position, Quat rotation, Vec3 scale) {
    if (rotation == Quat{})
        return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    // The columns are the turned axes, each then stretched by its own scale.
    const glm::mat3 axes = glm::mat3_cast(toGlm(rotation));
    return {fromGlm(axes[0]) * scale.x, fromGlm(axes[1]) * scale.y, fromGlm(axes[2]) * scale.z, position};
}

Vec3 Matrix::unmap(Vec3 p) const {
    // Flat things often have a depth scale of 0, which must not cost them their x and y.
    return solve(right, up, forward == Vec3{} ? Vec3{0, 0, 1} : forward, p - origin);
}

Vec2 Projection::unproject(Vec2 pixel) const {
    // Gives the point in homogeneous form. With `origin` {0, 0, 2} and default axes, pixel (6, 8)
    // gives (6, 8, 0.5), and dividing by 0.5 gives (12, 16).
    const Vec3 h = solve(right, up, origin, {pixel, 1});
    constexpr float far = std::numeric_limits<float>::infinity();
    return h.z == 0 ? Vec2{far, far} : h.xy() / h.z;
}

Rect Projection::bounds(Rect rect) const {
    const Projection& project = *this;
    const Vec2 first = project(rect.min);
    // All four corners count, since a turn or perspective can make any of them the outermost.
    return Rect{first, first}
        .including(project(rect.max))
        .including(project({rect.min.x, rect.max.y}))
        .including(project({rect.max.x, rect.min.y}));
}

} // namespace tolvan
