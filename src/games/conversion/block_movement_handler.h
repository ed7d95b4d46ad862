#pragma once

#include "games/conversion/option_details.h"

namespace tolvan::conversion {

/// Keeps the tower and lets the child drag the newest block into it, making room as it goes.
class BlockMovementHandler : public Component {
public:
    struct Parts {
        /// The parent of the blocks. The places below are in its units.
        Object& blockStack;
        /// The hand that shows how to drag, until the first drop.
        Object& hint;
        /// Outlines the slot that the dragged block would take.
        Object& gapMarker;
        Vec2 firstPosition;
        Vec2 newBlockPosition;
        /// A block let go above this height is dropped; below, it returns.
        float LimiterPos = 0;
        float distanceBtwnBlocks = 0;
        Color blockColor;
        Color newBlockColor;
    };

    explicit BlockMovementHandler(const Parts& parts);

    /// The child has taken hold of the block.
    Event<> onPicked;
    /// It has been let go into that slot of `tower`.
    Event<int> onDropped;

    /// From the bottom up, without the block that is out.
    const std::vector<Ref<OptionDetails>>& tower() const { return tower_; }
    std::vector<int> sequences() const;
    float heightOf(int slot) const { return firstPosition.y + slot * distanceBtwnBlocks; }
    Object& stack() const { return blockStack; }
    float slotHeight() const { return distanceBtwnBlocks; }
    /// The colour of a block in the tower.
    Color restingColor() const { return blockColor; }

    /// Starts a new tower with this block.
    void SpawnFirstBlock(const coptions& option);
    void SpawnNewBlock(const coptions& option);
    /// Changes a block's place in `tower`; the caller moves the objects.
    void reorder(int from, int to);
    void ShowIntroductionHint();
    void hideIntroductionHint();

protected:
    void onActivate() override;
    void update() override;

private:
    void CheckForSelection();
    void DeselectAndArrange();
    /// The block has been held for long enough to follow the pointer.
    bool m_TouchInScreen() const;
    void drag();
    void MoveAll();
    /// Puts the block into the gap and has the tower judged.
    void MoveBlockToPosition();
    /// Lets go of the block, and sends everything to its resting place.
    void settle();
    Vec2 pointer() const;

    Ref<Object> blockStack;
    Ref<Object> hint;
    Ref<Object> gapMarker_;
    Vec2 firstPosition;
    Vec2 newBlockPosition;
    float LimiterPos = 0;
    float distanceBtwnBlocks = 0;
    Color blockColor;
    Color newBlockColor_;

    std::vector<Ref<OptionDetails>> tower_;
    Ref<OptionDetails> goToMove;
    bool selected = false;
    /// Seconds for which the block has been held.
    float m_Counter = 0;
    Vec2 prevMousePosition;
    /// The blocks from this slot up stand one higher.
    int gap_ = 0;
    /// Where the tower's blocks stand by the rules of making room, which decide the gap. Those above the
    /// gap are drawn higher while the block in hand would cover them.
    std::vector<float> standing_;
    bool newQuestion = true;
};

} // namespace tolvan::conversion
