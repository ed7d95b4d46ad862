#pragma once

#include "engine/base/current.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace tolvan {

class Dynamics;
class Touches;

/// All live bodies and colliders. The queries take world units and see everything, triggers included,
/// where it is now, not where the last step left it.
class Physics : public Current<Physics> {
public:
    Physics();
    ~Physics();

    /// The collider at a point that is nearest the camera or else drawn on top; null when there is none.
    Collider* pick(Vec2 point) const;
    std::vector<Collider*> overlapping(const Shape& shape) const;
    std::vector<Collider*> overlapping(Rect box) const;

    /// Moves the bodies on by one step, then raises the events.
    void step();
    /// Puts the bodies that fraction of the way through their last step, so that they move evenly although
    /// frames are shorter than steps.
    void show(float fraction);

private:
    friend class Collider;
    friend class ContactSource;
    friend class Rigidbody2D;

    long nextStint() { return ++lastStint_; }
    void enrol(Collider& collider);
    void enrol(Rigidbody2D& body);

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::unique_ptr<Dynamics> dynamics_;
    std::unique_ptr<Touches> touches_;
    long lastStint_ = 0;
};

inline Physics& physics() {
    return Physics::current();
}

} // namespace tolvan
