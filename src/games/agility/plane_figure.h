#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace tolvan::agility {

class AiroPlaneMovementHandler;

/// What is seen of the plane. It glides after its parent, which may jump, and banks into the drift.
class PlaneFigure : public Component {
public:
    enum class Fire { Cruise, LiftOff, Boost };

    struct Parts {
        /// Whose engine this is; it says when the flame changes.
        AiroPlaneMovementHandler& plane;
        /// The flame, and the glow and wing trails that go with the stronger ones.
        Image& tail;
        Object& rocketTail;
        std::vector<Ref<Image>> trailCuad;
        ParticleSystem& smoke;
        /// The trails scroll with it.
        Image& sky;
    };

    explicit PlaneFigure(const Parts& parts);

    void burn(Fire fire);
    /// The engine coughs smoke and falls back to its small flame.
    void sputter();

protected:
    void onActivate() override { shown_ = object().worldPosition(); }
    void update() override;

private:
    Ref<Image> tail_;
    Ref<Object> rocketTail;
    std::vector<Ref<Image>> trailCuad;
    Ref<ParticleSystem> smoke_;
    Ref<Image> sky_;
    Vec3 shown_;
};

/// The plane with its engine off, in canvas units.
PlaneFigure& buildPlaneFigure(Object& object, AiroPlaneMovementHandler& plane, Image& sky);

/// A flickering flame under a picture of the plane.
Image& addFlame(Object& plane, Sprite flame);

} // namespace tolvan::agility
