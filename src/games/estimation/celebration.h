#pragma once

#include "engine/scene/object.h"

namespace tolvan::estimation {

/// The fireworks of a bullseye, and the target that ends a won level.
class Celebration : public Component {
public:
    struct Parts {
        /// Each hides itself when it has played.
        std::vector<Ref<Object>> bursts;
        /// The banner, which makes way for the target.
        Object& m_Container;
        Object &m_MainGo, &m_Circle_1, &m_circle_2;
    };

    explicit Celebration(Parts parts);

    Task ActiveParticleEffect();
    void GameWinEffect();

private:
    std::vector<Ref<Object>> bursts;
    Ref<Object> m_Container;
    Ref<Object> m_MainGo, m_Circle_1, m_circle_2;
};

/// `banner` makes way for the target of a win.
Celebration& addCelebration(Object& object, Object& banner);

} // namespace tolvan::estimation
