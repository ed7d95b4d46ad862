#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The burst of coins on a right answer, which then fly to the score.
class CollectingEffect : public Component {
public:
    struct Parts {
        /// The coins' burst.
        Object& m_particleeffect;
    };

    explicit CollectingEffect(const Parts& parts) : m_particleeffect(parts.m_particleeffect) {}

    static inline Ref<CollectingEffect> Instance;

    /// Bursts in the middle of the screen at the height of a world position, and chimes as the coins land.
    void _Activateeffect(Vec3 pos);
    /// Bursts at a world position, in silence.
    void _ActivateeffectWithXandY(Vec3 pos);

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    void PlayCollectingSound();

    Ref<Object> m_particleeffect;
};

/// Steers the particles of its object's system so that each reaches a target as its life ends.
class ParticleAttractor : public Component {
public:
    struct Parts {
        /// Where the particles are drawn to.
        Object& _attractorTransform;
    };

    explicit ParticleAttractor(const Parts& parts) : _attractorTransform(parts._attractorTransform) {}

protected:
    void update() override;

private:
    Ref<Object> _attractorTransform;
};

Object& buildCollectingEffect(Object& canvas, Object& score);

} // namespace tolvan
