/*
 * Enrols a body with the physics and brings it to rest when required.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace tolvan {

void Rigidbody2D::setKind(Kind kind) {
    // Making a kinematic body kinematic again keeps its velocity.
    if (std::exchange(kind_, kind) == Dynamic && kind == Kinematic)
        stop();
}

void Rigidbody2D::onActivate() {
    ContactSource::onActivate();
    physics().enrol(*this);
}

void Rigidbody2D::onDeactivate() {
    ContactSource::onDeactivate();
    stop();
}

void Rigidbody2D::stop() {
    velocity = force_ = {};
    angularVelocity = 0;
}

} // namespace tolvan
