#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The burst of coins on a right answer, which then fly to the score.
class CollectingEffect : public Component {
public:
    static inline Ref<CollectingEffect> Instance;

    Ref<Object> m_particleeffect;

    /// Bursts in the middle of the screen at the height of a world position, and chimes as the coins land.
    void _Activateeffect(Vec3 pos);
    /// Bursts at a world position, in silence.
    void _ActivateeffectWithXandY(Vec3 pos);

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    void PlayCollectingSound();
};

/// Steers the particles of its object's system so that each reaches a target as its life ends.
class ParticleAttractor : public Component {
public:
    Ref<Object> _attractorTransform;

protected:
    void update() override;
};

Object& buildCollectingEffect(Object& canvas, Object& score);

} // namespace tolvan
