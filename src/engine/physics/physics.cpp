/*
 * Keeps the lists of live colliders and bodies, answers queries from them and runs the physics
 * step. Components enrol on activation; entries that are no longer live are skipped by every
 * reader and removed at the next enrolment. The lists hold references, and plain pointers are
 * taken from them only for the length of a call.
 */
#include "engine/physics/physics.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/touches.h"

#include <algorithm>
#include <tuple>

namespace tolvan {
namespace {

template <class T>
std::vector<T*> liveOnes(const std::vector<Ref<T>>& all) {
    std::vector<T*> live;
    for (const Ref<T>& one : all)
        if (one && one->live())
            live.push_back(one.get());
    return live;
}

/// Appends, so that the list stays in the order of activation.
template <class T>
void enrolIn(std::vector<Ref<T>>& all, T& newcomer) {
    std::erase_if(all, [&](const Ref<T>& one) { return !one || !one->live() || one.get() == &newcomer; });
    all.emplace_back(newcomer);
}

/// Greater for what is in front.
auto frontness(const Object& object) {
    // Compared in this order: depth, then the nearest layer set on the object or above it, then
    // the path of sibling indices from the root. A path {0, 2} beats its parent's {0} but loses to
    // {1}.
    std::optional<int> layer;
    std::vector<int> branch;
    for (const Object* at = &object; at->parent(); at = at->parent()) {
        layer = layer ? layer : at->layer;
        branch.insert(branch.begin(), at->siblingIndex());
    }
    return std::tuple(-object.worldPosition().z, layer.value_or(0), branch);
}

} // namespace

Physics::Physics() : dynamics_(Dynamics::create()), touches_(std::make_unique<Touches>()) {}

// Defined here because `Dynamics` and `Touches` are incomplete types in the header.
Physics::~Physics() = default;

Collider* Physics::pick(Vec2 point) const {
    Collider* front = nullptr;
    for (Collider* collider : liveOnes(colliders_)) {
        const Shape shape = collider->worldShape();
        // On a tie, as with two colliders of one object, the one activated earlier stays.
        if (shape.sound() && shape.contains(point) &&
            (!front || frontness(collider->object()) > frontness(front->object())))
            front = collider;
    }
    return front;
}

std::vector<Collider*> Physics::overlapping(const Shape& shape) const {
    auto found = liveOnes(colliders_);
    std::erase_if(found, [&](const Collider* collider) {
        const Shape other = collider->worldShape();
        return !shape.sound() || !other.sound() || !touchPoint(shape, other);
    });
    return found;
}

std::vector<Collider*> Physics::overlapping(Rect box) const {
    return overlapping(Shape{box.centre(), box.size() / 2});
}

void Physics::step() {
    const auto colliders = liveOnes(colliders_);
    dynamics_->step(liveOnes(bodies_), colliders);
    // Touches are measured with the objects where the previous step ended, since the new motion
    // has not been shown yet.
    touches_->report(colliders);
}

void Physics::show(float fraction) {
    dynamics_->show(fraction);
}

void Physics::enrol(Collider& collider) {
    enrolIn(colliders_, collider);
}

void Physics::enrol(Rigidbody2D& body) {
    enrolIn(bodies_, body);
}

} // namespace tolvan
