#pragma once

#include "engine/particles/particle_system.h"

namespace tolvan::diction {

/// Quarn in his rowing boat. Its object's pivot is the bow, at the waterline.
class Boat : public Component {
public:
    struct Parts {
        Object& hull;
        Object& rower;
        Object& oar;
        ParticleSystem& spray;
    };

    explicit Boat(const Parts& parts)
        : hull(parts.hull), rower(parts.rower), oar(parts.oar), spray(parts.spray) {}

    /// Whether he paddles gently on.
    bool rowing = false;

    /// One hard stroke.
    void pull();
    /// Rocks as if a wave had hit it.
    void lurch();

protected:
    void animate() override;

private:
    Ref<Object> hull, rower, oar;
    Ref<ParticleSystem> spray;
    /// Both count strokes.
    float paddled_ = 0;
    float pulled_ = 0;
};

Boat& addBoat(Object& object);

/// Quarn, and the sailing boats that come to greet him.
void dressAsFleet(Object& fleet);

} // namespace tolvan::diction
