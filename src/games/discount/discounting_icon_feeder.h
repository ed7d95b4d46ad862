#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"

namespace tolvan::discount {

/// Hands out the goods that the cards show, and sparkles where a card is taken.
class DiscountingIconFeeder : public Component {
public:
    std::vector<Sprite> m_Icons;
    Ref<Object> m_PooledParticle;

    /// The next icon in turn, beginning with the second.
    const Sprite& GeIcon() {
        m_IconIncrimental = (m_IconIncrimental + 1) % m_Icons.size();
        return m_Icons[m_IconIncrimental];
    }

    void TurnOnEffct(Vec3 position) {
        m_PooledParticle->setActive(false);
        m_PooledParticle->setWorldPosition(position);
        m_PooledParticle->setActive(true);
    }

private:
    std::size_t m_IconIncrimental = 0;
};

} // namespace tolvan::discount
