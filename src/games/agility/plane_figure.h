#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace tolvan::agility {

/// What is seen of the plane. It glides after its parent, which may jump, and banks into the drift.
class PlaneFigure : public Component {
public:
    enum class Fire { Cruise, LiftOff, Boost };

    /// The flame, and the glow and wing trails that go with the stronger ones.
    Ref<Image> tail;
    Ref<Object> rocketTail;
    std::vector<Ref<Image>> trailCuad;
    Ref<ParticleSystem> smoke;
    /// The trails scroll with it.
    Ref<Image> sky;

    void burn(Fire fire);
    /// The engine coughs smoke and falls back to its small flame.
    void sputter();

protected:
    void onActivate() override { shown_ = object().worldPosition(); }
    void update() override;

private:
    Vec3 shown_;
};

/// The plane with its engine off, in canvas units.
PlaneFigure& buildPlaneFigure(Object& object);

/// A flickering flame under a picture of the plane.
Image& addFlame(Object& plane, Sprite flame);

} // namespace tolvan::agility
