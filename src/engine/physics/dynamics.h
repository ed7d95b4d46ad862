#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <span>

namespace tolvan {

/// Moves bodies and keeps solid things apart. The objects are the truth: before each step Box2D's world
/// is brought in line with them, so they may be moved, resized, re-parented or destroyed at any time.
class Dynamics {
public:
    static std::unique_ptr<Dynamics> create();

    virtual ~Dynamics() = default;

    /// Works out the next step. The objects are left at its start, for `show` to move.
    virtual void step(std::span<Rigidbody2D* const> bodies, std::span<Collider* const> colliders) = 0;
    /// Moves the objects on until they are that fraction of the way through the step.
    virtual void show(float fraction) = 0;

protected:
    static Vec2 takeForce(Rigidbody2D& body) { return std::exchange(body.force_, {}); }
};

} // namespace tolvan
