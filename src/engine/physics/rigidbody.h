#pragma once

#include "engine/physics/contact.h"

namespace tolvan {

/// Lets gravity, forces and collisions move its object, which may still be moved by hand at any time.
/// Everything is in world units and seconds. Deactivation brings it to rest.
class Rigidbody2D : public ContactSource {
public:
    enum Kind {
        Dynamic,
        /// Moves only by hand or by its velocity, and pushes dynamic bodies aside.
        Kinematic,
    };

    explicit Rigidbody2D(Kind kind = Dynamic) : kind_(kind) {}

    Vec2 velocity;
    /// Degrees a second, anticlockwise.
    float angularVelocity = 0;
    /// Gravity is 9.81 downwards; a negative scale makes the body rise.
    float gravityScale = 1;
    float mass = 1;
    /// About the share of its speed that the body loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Holds the body still, whatever pushes it; it goes on from rest when it is let go.
    bool freezePosition = false;
    bool freezeRotation = false;

    Kind kind() const { return kind_; }
    /// A body that becomes kinematic stops where it is.
    void setKind(Kind kind);
    /// Pushes during the next physics step only.
    void addForce(Vec2 force) { force_ += force; }

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    friend class Dynamics;

    void stop();

    Kind kind_;
    Vec2 force_;
};

} // namespace tolvan
