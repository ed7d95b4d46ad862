#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/surface.h"

namespace tolvan::proportion {

/// The show for a matched set: the light dims, the column glows and a sunburst spins behind its foot.
class SetEffect : public Component {
public:
    struct Parts {
        Light& m_DirectionLight;
        Graphic& m_GlowingObject;
        Graphic& m_RotatorEffect;
        ParticleSystem& m_CompleteParticle;
        AudioClip m_facecompleteClip;
    };

    explicit SetEffect(Parts parts);

    Event<> onFinished;

    /// `foot` is where the lowest chunk stands.
    void OnCompleteAnimation(Vec3 foot);

private:
    Task play(Vec3 foot);
    void shine(float intensity);

    Ref<Light> m_DirectionLight;
    Ref<Graphic> m_GlowingObject, m_RotatorEffect;
    Ref<ParticleSystem> m_CompleteParticle;
    AudioClip m_facecompleteClip;
};

SetEffect& buildSetEffect(Object& board, Light& light);

} // namespace tolvan::proportion
