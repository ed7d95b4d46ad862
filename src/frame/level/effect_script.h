#pragma once

#include "engine/audio/audio_source.h"

#include <array>

namespace tolvan {

/// Turns the level's weather on after the intro dialogue opens, and off when the level ends.
class EffectScript : public Component {
public:
    /// What a level's "nature_effect" may name, in the order of the two lists below.
    static constexpr std::array<std::string_view, 6> weathers{"rain", "lightning", "mist",
                                                              "snow", "leaves",    "fire"};

    static inline Ref<EffectScript> Instance;

    std::vector<Ref<Object>> m_particles;
    std::vector<AudioClip> m_effectaudioclips;
    Ref<AudioSource> m_myaudiosource;

    void _EnebaleParticleEffect();
    /// The sound goes on until the scene is left.
    void _DesableparticleEffect();

protected:
    void onCreate() override;
    void onActivate() override;
};

} // namespace tolvan
