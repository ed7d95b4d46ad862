/*
 * Turns a collider's own measurements into a shape in the world, by scaling it at the origin first
 * and then setting its place and turn.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

#include <algorithm>

namespace tolvan {

Rigidbody2D* Collider::body() const {
    Rigidbody2D* body = object().inParents<Rigidbody2D>();
    // A nearest body that is not live hides any live one further up.
    return body && body->live() ? body : nullptr;
}

Shape Collider::worldShape() const {
    const Matrix world = object().worldMatrix();
    Shape shape = scaledShape({world.right.xy().length(), world.up.xy().length()});
    shape.centre = world.point(object().rect().centre() + offset).xy();
    shape.degrees = degreesOf(world);
    return shape;
}

void Collider::onActivate() {
    ContactSource::onActivate();
    physics().enrol(*this);
}

Shape CircleCollider::scaledShape(Vec2 scale) const {
    // The larger scale keeps it a circle: radius 10 scaled by 2 and 3 gives 30.
    const float scaled = radius * std::max(scale.x, scale.y);
    return {{}, {scaled, scaled}, 0, true};
}

Shape BoxCollider::scaledShape(Vec2 scale) const {
    return {{}, size.value_or(object().size()) * scale / 2};
}

} // namespace tolvan
