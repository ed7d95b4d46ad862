#pragma once

#include "engine/scene/object.h"

namespace tolvan::estimation {

/// The fireworks of a bullseye, and the target that ends a won level.
class Celebration : public Component {
public:
    /// Each hides itself when it has played.
    std::vector<Ref<Object>> bursts;
    /// The banner, which makes way for the target.
    Ref<Object> m_Container;
    Ref<Object> m_MainGo, m_Circle_1, m_circle_2;

    Task ActiveParticleEffect();
    void GameWinEffect();
};

Celebration& addCelebration(Object& object);

} // namespace tolvan::estimation
