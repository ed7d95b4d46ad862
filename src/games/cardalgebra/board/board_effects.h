#pragma once

#include "engine/scene/object.h"

namespace tolvan {
class Image;
class ParticleSystem;
} // namespace tolvan

namespace tolvan::cardalgebra {

class Board;

/// What flashes up on the board in answer to a move. Points are in world units.
class BoardEffects : public Component {
public:
    /// Where the terms stood that were judged useless.
    std::vector<Vec2> pos;

    /// Builds the effects under their object. The mark of a refused drop takes the size of the board's cards.
    BoardEffects(Object& root, const Board& board);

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

private:
    const Board& board_;
    ParticleSystem& m_Effect_1;
    ParticleSystem& m_Effect_2;
    ParticleSystem& m_warmEffect;
    Image& m_WrongEffect;
    Image& m_RippleEffct;
    /// Holds one text for each useless term of the longest list so far.
    Object& m_Useless;
};

} // namespace tolvan::cardalgebra
