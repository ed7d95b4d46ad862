/*
 * Places an object's rectangle in its parent's and turns the result into matrices. Anchors pick a
 * span of the parent's rectangle, sizeDelta is added to that span's size, and position is measured
 * from the pivot's share of the span. Nothing is cached: world values are worked out up the
 * parents at each call, so a changed field counts at once.
 */
#include "engine/scene/object.h"

#include <cmath>

namespace tolvan {

Object& Object::at(Vec2 place) {
    position = {place, position.z};
    return *this;
}

Object& Object::sized(Vec2 size) {
    sizeDelta = size;
    return *this;
}

Object& Object::anchored(Vec2 point) {
    anchorMin = anchorMax = point;
    return *this;
}

Object& Object::pivoted(Vec2 point) {
    pivot = point;
    return *this;
}

Object& Object::stretched(Insets margins) {
    anchorMin = anchor::bottomLeft;
    anchorMax = anchor::topRight;
    sizeDelta = {-margins.left - margins.right, -margins.bottom - margins.top};
    // Uses the pivot as it is now, so set that first. With left 10, right 30 and a central pivot,
    // sizeDelta.x is -40 and position.x is 10 - 20 = -10; in a parent 100 wide that spans 10 to
    // 70.
    return at(Vec2{margins.left, margins.bottom} + sizeDelta * pivot);
}

Object& Object::spanning(float anchorY, float height, float margin) {
    anchorMin = {0, anchorY};
    anchorMax = {1, anchorY};
    return sized(-2 * margin, height);
}

Object& Object::scaled(float factor) {
    scale = {factor, factor, factor};
    return *this;
}

Object& Object::turned(float degrees) {
    rotation = Quat::around({0, 0, 1}, degrees);
    return *this;
}

Object& Object::onLayer(int order) {
    layer = order;
    return *this;
}

Object& Object::inactive() {
    setActive(false);
    return *this;
}

Rect Object::rect() const {
    // Equal anchors multiply the parent's size by zero, so the walk up the parents is spared.
    return rectWithin(anchorMin == anchorMax ? Rect{} : parentRect());
}

Rect Object::rectWithin(Rect parentRect) const {
    const Vec2 size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    const Vec2 corner = -size * pivot;
    return {corner, corner + size};
}

float Object::angle() const {
    // A quarter turn anticlockwise takes up to (-1, 0), and atan2(1, 0) gives 90 degrees.
    const Vec3 up = rotation * Vec3{0, 1, 0};
    return std::atan2(-up.x, up.y) * 180 / pi;
}

Vec2 Object::anchorPoint(Rect parentRect) const {
    return parentRect.at(anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec3 Object::localPosition() const {
    return position + anchorPoint(parentRect());
}

void Object::setLocalPosition(Vec3 place) {
    position = place - anchorPoint(parentRect());
}

void Object::setWorldPosition(Vec3 place) {
    setLocalPosition(parent_ ? parent_->worldMatrix().unmap(place) : place);
}

Quat Object::worldRotation() const {
    return parent_ ? parent_->worldRotation() * rotation : rotation;
}

void Object::setWorldRotation(Quat turn) {
    // Undoes the parent's turn first, so that worldRotation then gives `turn` back.
    rotation = parent_ ? parent_->worldRotation().inverse() * turn : turn;
}

Matrix Object::matrixWithin(Rect parentRect) const {
    return Matrix::of(position + anchorPoint(parentRect), rotation, scale);
}

Matrix Object::worldMatrix() const {
    const Matrix local = matrixWithin(parentRect());
    return parent_ ? parent_->worldMatrix() * local : local;
}

} // namespace tolvan
