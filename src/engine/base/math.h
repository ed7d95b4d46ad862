#pragma once

#include <algorithm>

namespace tolvan {

inline constexpr float pi = 3.14159265358979f;

constexpr float radians(float degrees) {
    return degrees * pi / 180;
}

constexpr float clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// The value that lies the fraction `t` of the way from `from` to `to`. `t` is not clamped.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Drops the fraction. Values beyond the range of an int stop at its ends, and NaN is 0.
int truncate(double value);

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    float length() const;
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const;
    /// The unit vector `degrees` anticlockwise from +x.
    static Vec2 direction(float degrees);
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float length() const;
    Vec3 normalized() const;
};

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// A rotation. A positive turn about +z is anticlockwise on the screen.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quat around(Vec3 axis, float degrees);
    /// Turns about z, then x, then y.
    static Quat euler(Vec3 degrees);
    static Quat slerp(Quat from, Quat to, float t);

    /// `other` first, then this.
    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 vector) const;
    Quat inverse() const;
    bool operator==(const Quat&) const = default;
};

/// An axis-aligned rectangle from its least corner to its greatest.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    /// The point at a fraction of the width and of the height.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool empty() const { return !(max.x > min.x && max.y > min.y); }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr Rect grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }
    constexpr Rect intersection(Rect other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    /// The smallest rectangle that holds this one and the point.
    constexpr Rect including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets all(float value) { return {value, value, value, value}; }
};

/// An affine map from one space to another: the images of the three axes and of the origin.
struct Matrix {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec3 origin;

    static Matrix of(Vec3 position, Quat rotation, Vec3 scale);

    constexpr Vec3 vector(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vec3 point(Vec3 p) const { return vector(p) + origin; }
    /// `inner` first, then this.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {vector(inner.right), vector(inner.up), vector(inner.forward), point(inner.origin)};
    }
    /// The point that maps to `p`; the origin when the map is flat and has no inverse.
    Vec3 unmap(Vec3 p) const;
};

/// A map from a flat drawing's own units (y up) to window pixels (y down), in perspective or not.
/// Each member is homogeneous: a pixel is (x / z, y / z).
struct Projection {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 origin{0, 0, 1};

    constexpr bool affine() const { return right.z == 0 && up.z == 0; }
    constexpr Vec2 operator()(Vec2 p) const {
        const Vec3 h = right * p.x + up * p.y + origin;
        return {h.x / h.z, h.y / h.z};
    }
    /// The point of the drawing under a pixel; infinitely far away when the drawing is flat on screen.
    Vec2 unproject(Vec2 pixel) const;
    /// The pixels that a rectangle of the drawing covers.
    Rect bounds(Rect rect) const;
};

} // namespace tolvan
