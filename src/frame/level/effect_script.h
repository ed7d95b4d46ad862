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

    struct Parts {
        /// Each weather's objects, and its sound.
        std::vector<Ref<Object>> m_particles;
        std::vector<AudioClip> m_effectaudioclips;
        AudioSource& m_myaudiosource;
    };

    explicit EffectScript(const Parts& parts)
        : m_particles(parts.m_particles), m_effectaudioclips(parts.m_effectaudioclips),
          m_myaudiosource(parts.m_myaudiosource) {}

    static inline Ref<EffectScript> Instance;

    void _EnebaleParticleEffect();
    /// The sound goes on until the scene is left.
    void _DesableparticleEffect();

protected:
    void onCreate() override;
    void onActivate() override;

private:
    std::vector<Ref<Object>> m_particles;
    std::vector<AudioClip> m_effectaudioclips;
    Ref<AudioSource> m_myaudiosource;
};

} // namespace tolvan
