#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"

namespace tolvan::discount {

/// Hands out the goods that the cards show, and sparkles where a card is taken.
class DiscountingIconFeeder : public Component {
public:
    struct Parts {
        /// At least one.
        std::vector<Sprite> m_Icons;
        Object& m_PooledParticle;
    };

    explicit DiscountingIconFeeder(const Parts& parts)
        : m_Icons(parts.m_Icons), m_PooledParticle(parts.m_PooledParticle) {}

    /// The next icon in turn, beginning with the second.
    const Sprite& GeIcon() {
        m_IconIncrimental = (m_IconIncrimental + 1) % m_Icons.size();
        return m_Icons[m_IconIncrimental];
    }

    void TurnOnEffct(Vec3 position) {
        m_PooledParticle.setActive(false);
        m_PooledParticle.setWorldPosition(position);
        m_PooledParticle.setActive(true);
    }

private:
    std::vector<Sprite> m_Icons;
    Object& m_PooledParticle;
    std::size_t m_IconIncrimental = 0;
};

} // namespace tolvan::discount
