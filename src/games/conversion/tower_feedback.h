#pragma once

#include "games/conversion/block_movement_handler.h"

namespace tolvan::conversion {

/// What the child sees of the tower's fortunes: its slides, its colours, its side bars, and the
/// explanation of a wrong drop. None of it changes the rules.
class TowerFeedback : public Component {
public:
    struct Parts {
        BlockMovementHandler& blocks;
        /// Holds the tower with its surroundings, and shrinks so that a tall one fits.
        Object& site;
        /// The height that the site has, in canvas units.
        float headroom = 0;
        Object& LeftBarLine;
        Object& RightBarLine;
        Color m_RightColor, m_WrongColor, hintColor;
    };

    explicit TowerFeedback(const Parts& parts);

    void slideOut();
    /// Brings in a tower that will grow to that many blocks.
    void slideIn(int blockCount);
    /// Colours and marks a block that was just dropped, and lets the side bars grow.
    void judge(OptionDetails& block, bool right);
    /// Moves the block from one slot to the one where it belongs, and opens its conversion.
    Task explain(int from, int to);
    void Closehint();
    void PerfectSequenceAnimation() { start(wave()); }

    /// The top of the tower, in the world.
    float top() const;

private:
    void RightWrongAnimation(OptionDetails& block, bool right);
    void MoveBlockToItsPosition(int from, int to);
    /// Lifts the block in that slot, with those above it, and opens its conversion.
    void OpenHint(int slot);
    Task UpdateBar(int lines);
    Task wave();
    /// Sends every block to its slot, those from `liftedFrom` up a little higher.
    void restack(int liftedFrom);

    Ref<BlockMovementHandler> blocks_;
    Ref<Object> site_;
    float headroom_ = 0;
    Ref<Object> LeftBarLine, RightBarLine;
    Color m_RightColor, m_WrongColor, hintColor;

    Ref<OptionDetails> explained_;
    TaskHandle growing_;
    int mostLines_ = 0;
};

/// One course of bricks in a side bar.
void addLine(Object& bar);
/// How many of them a side bar starts with.
inline constexpr int firstLines = 7;

} // namespace tolvan::conversion
