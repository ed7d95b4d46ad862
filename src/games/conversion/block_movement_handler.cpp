/*
 * Handles a drag from press to release: a press on the new block takes hold of it, each frame
 * moves it and opens a gap in the tower, and the release either inserts it at that gap or sends it
 * back. Slots count from 0 at the bottom, and heights are in the units of blockStack. The drag
 * state is set up on the press and means something only while selected is true. Whatever ends a
 * drag goes through settle.
 */
#include "games/conversion/block_movement_handler.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "games/conversion/input_manager.h"
#include "games/conversion/tower_order.h"

#include <algorithm>

namespace tolvan::conversion {
namespace {

/// A shorter press never moves the block.
constexpr float holdSeconds = 0.15f;
/// Slots a frame.
constexpr float makeRoomSpeed = 0.0832f * 2;
/// Of a slot, between the block in hand and a block that it pushes up.
constexpr float pushMargin = 0.04f;

} // namespace

BlockMovementHandler::BlockMovementHandler(const Parts& parts)
    : blockStack(parts.blockStack), hint(parts.hint), gapMarker_(parts.gapMarker),
      firstPosition(parts.firstPosition), newBlockPosition(parts.newBlockPosition),
      LimiterPos(parts.LimiterPos), distanceBtwnBlocks(parts.distanceBtwnBlocks),
      blockColor(parts.blockColor), newBlockColor_(parts.newBlockColor) {}

void BlockMovementHandler::onActivate() {
    listen(InputManager::e_OnMouseButtonOneDown, &BlockMovementHandler::CheckForSelection);
    listen(InputManager::e_OnMouseButtonOneUp, &BlockMovementHandler::DeselectAndArrange);
}

std::vector<int> BlockMovementHandler::sequences() const {
    std::vector<int> numbers;
    for (const OptionDetails& block : tower_)
        numbers.push_back(block.option().sequence);
    return numbers;
}

void BlockMovementHandler::SpawnFirstBlock(const coptions& option) {
    blockStack->destroyChildren();
    tower_ = {buildBlock(blockStack, option, blockColor)};
    tower_[0]->object().at(firstPosition);
}

void BlockMovementHandler::SpawnNewBlock(const coptions& option) {
    goToMove = buildBlock(blockStack, option, newBlockColor_);
    tween::scale(goToMove->object().at(newBlockPosition).scaled(0.4f), 1, 0.25f, {.ease = Ease::OutBack});
}

// The target counts after the removal, so it is the block's final slot: moving 0 to 2 in A B C D
// leaves B C D, then B C A D.
void BlockMovementHandler::reorder(int from, int to) {
    const Ref<OptionDetails> block = tower_.at(from);
    tower_.erase(tower_.begin() + from);
    tower_.insert(tower_.begin() + to, block);
}

// Only the first call shows the hint, as the flag is not set again.
void BlockMovementHandler::ShowIntroductionHint() {
    if (std::exchange(newQuestion, false))
        hint->setActive(true);
}

void BlockMovementHandler::hideIntroductionHint() {
    hint->setActive(false);
}

void BlockMovementHandler::CheckForSelection() {
    if (!goToMove ||
        !Rect::around(goToMove->object().position.xy(), OptionDetails::size).grown(16).contains(pointer()))
        return;
    selected = true;
    m_Counter = 0;
    prevMousePosition = pointer();
    // The gap starts above the top block, so no block has to make room yet.
    gap_ = static_cast<int>(tower_.size());
    standing_.clear();
    for (const OptionDetails& block : tower_) {
        // Blocks may still be on their way from the last settle. Their tweens would fight with
        // MoveAll, so they are stopped and the heights reached so far are the start.
        tween::killAll(block.object());
        standing_.push_back(block.object().position.y);
    }
    tween::killAll(goToMove->object());
    tween::scale(goToMove->object(), 1.06f, 0.1f);
    audio().play(AudioClip("game/pick_up"));
    onPicked.raise();
}

void BlockMovementHandler::update() {
    if (!selected)
        return;
    // A hint or the end of the level may take the block out of the child's hand.
    if (!InputManager::Instance->userInput)
        return settle();
    m_Counter += gameTime().delta();
    if (m_TouchInScreen()) {
        drag();
        MoveAll();
    }
}

bool BlockMovementHandler::m_TouchInScreen() const {
    return m_Counter > holdSeconds;
}

void BlockMovementHandler::drag() {
    Object& block = goToMove->object();
    const Vec2 mousePosition = pointer();
    // Moving by the pointer's change keeps the point where the block was gripped. The first drag
    // after the hold also makes up for the movement since the press.
    block.position += mousePosition - std::exchange(prevMousePosition, mousePosition);

    const auto inSlots = [this](float y) { return (y - firstPosition.y) / distanceBtwnBlocks; };
    std::vector<float> heights;
    for (float y : standing_)
        heights.push_back(inSlots(y));
    gap_ = gapFor(inSlots(block.position.y), heights, gap_);
    // The marker shows by the same test that decides on release whether the block is dropped.
    gapMarker_->at(firstPosition.x, heightOf(gap_)).setActive(block.position.y > LimiterPos);
}

void BlockMovementHandler::MoveAll() {
    const Object& held = goToMove->object();
    // From the middle of the block in hand to the middle of the block just above the gap, when they touch.
    const float clear = distanceBtwnBlocks * (held.scale.y + 1) / 2 + pushMargin * distanceBtwnBlocks;
    // Each block moves between its own slot and the one above. A step is 0.1664 of a slot, so six
    // make 0.9984 and the clamp ends the move on the seventh frame.
    for (int slot = 0; slot < std::ssize(tower_); ++slot) {
        float& y = standing_[slot];
        y = std::clamp(y + (slot >= gap_ ? 1 : -1) * makeRoomSpeed * distanceBtwnBlocks, heightOf(slot),
                       heightOf(slot + 1));
        // The blocks above the gap stay in view: the block in hand pushes them up rather than cover them.
        const float pushed = held.position.y + clear + static_cast<float>(slot - gap_) * distanceBtwnBlocks;
        // At a scale of 1.06, clear is 1.03 + 0.04 = 1.07 slots, and each further block stands one
        // slot higher. The push changes only what is drawn, not standing_.
        tower_[slot]->object().position.y = slot >= gap_ ? std::max(y, pushed) : y;
    }
}

void BlockMovementHandler::DeselectAndArrange() {
    if (!selected)
        return;
    // One last drag brings the block and the gap up to date with the release. After a shorter
    // press the block is judged where it lay.
    if (m_TouchInScreen())
        drag();
    if (goToMove->object().position.y > LimiterPos)
        MoveBlockToPosition();
    else
        settle();
}

void BlockMovementHandler::MoveBlockToPosition() {

    // Emptying goToMove first keeps settle from sending the block back to its starting place, and
    // leaves nothing to pick up until the next spawn.
    const Ref<OptionDetails> block = std::exchange(goToMove, nullptr);
    tower_.insert(tower_.begin() + gap_, block);
    block->face().color = blockColor;
    block->object().at(firstPosition.x, heightOf(gap_)).scaled(1);
    hint->setActive(false);
    // Comes before the event, so listeners find the drag over and the block already in the tower.
    settle();
    onDropped.raise(gap_);
}

void BlockMovementHandler::settle() {
    constexpr float seconds = 0.12f;
    selected = false;
    gapMarker_->setActive(false);
    for (int slot = 0; slot < std::ssize(tower_); ++slot)
        tween::moveY(tower_[slot]->object(), heightOf(slot), seconds);
    if (goToMove) {
        tween::move(goToMove->object(), newBlockPosition, seconds);
        tween::scale(goToMove->object(), 1, seconds);
    }
}

Vec2 BlockMovementHandler::pointer() const {
    // Brings the pointer into the stack's own units, in which the blocks' positions are compared.
    return blockStack->worldMatrix().unmap(input().world()).xy();
}

} // namespace tolvan::conversion
