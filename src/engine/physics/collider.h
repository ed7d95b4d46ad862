#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/shape.h"

namespace tolvan {

class Rigidbody2D;

/// A shape that can be touched and picked. It is measured in its object's own units, from the centre of
/// the object's rectangle, and follows the object's place, turn and scale in the world.
class Collider : public ContactSource {
public:
    Vec2 offset;
    /// A trigger reports what overlaps it and stops nothing.
    bool isTrigger = false;
    float friction = 0.4f;
    /// The share of its speed that a body keeps when it rebounds.
    float bounciness = 0;

    /// The body on this object or on its nearest ancestor that has one. Without one the collider is fixed.
    Rigidbody2D* body() const;
    Shape worldShape() const;

protected:
    void onActivate() override;
    /// The shape at the origin, given the object's scale in the world.
    virtual Shape scaledShape(Vec2 scale) const = 0;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius) : radius(radius) {}

    float radius;

protected:
    Shape scaledShape(Vec2 scale) const override;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size) : size(size) {}

    /// Without a size of its own it is as large as the object's rectangle.
    std::optional<Vec2> size;

protected:
    Shape scaledShape(Vec2 scale) const override;
};

} // namespace tolvan
