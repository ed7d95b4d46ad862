#pragma once

#include "engine/scene/object.h"

namespace tolvan {
class Image;
class ParticleSystem;
} // namespace tolvan

namespace tolvan::cardalgebra {

/// What flashes up on the board in answer to a move. Points are in world units.
class BoardEffects : public Component {
public:
    static inline Ref<BoardEffects> Instance;

    /// Where the terms stood that were judged useless.
    std::vector<Vec2> pos;

    /// Builds the effects under their object.
    explicit BoardEffects(Object& root);

    /// Two cards have matched.
    void _OnParticleEffect(Vec2 p1, Vec2 p2);
    /// A drop was refused.
    void _OnParticleEffect(Vec2 point);
    /// A zero or a one card has been tapped away.
    void vanish(Vec2 point);
    /// A card was pressed that cannot move now.
    void _RippleEffectMethod(Vec2 point);
    /// Sends a remark up from each point of `pos`, one after another.
    Task _UselessAnimation();

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    ParticleSystem& m_Effect_1;
    ParticleSystem& m_Effect_2;
    ParticleSystem& m_warmEffect;
    Image& m_WrongEffect;
    Image& m_RippleEffct;
    /// Holds one text for each useless term of the longest list so far.
    Object& m_Useless;
};

} // namespace tolvan::cardalgebra
