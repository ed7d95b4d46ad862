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

} // namespace

void BlockMovementHandler::onActivate() {
    listen(InputManager::e_OnMouseButtonOneDown, &BlockMovementHandler::CheckForSelection);
    listen(InputManager::e_OnMouseButtonOneUp, &BlockMovementHandler::DeselectAndArrange);
}

std::vector<int> BlockMovementHandler::sequences() const {
    std::vector<int> numbers;
    for (const OptionDetails& block : tower_)
        numbers.push_back(block.OptionContent.sequence);
    return numbers;
}

void BlockMovementHandler::SpawnFirstBlock(const coptions& option) {
    blockStack->destroyChildren();
    tower_ = {buildBlock(blockStack, option, blockColor)};
    tower_[0]->object().at(firstPosition);
}

void BlockMovementHandler::SpawnNewBlock(const coptions& option) {
    goToMove = buildBlock(blockStack, option, newBlockColor);
    tween::scale(goToMove->object().at(newBlockPosition).scaled(0.4f), 1, 0.25f, {.ease = Ease::OutBack});
}

void BlockMovementHandler::reorder(int from, int to) {
    const Ref<OptionDetails> block = tower_.at(from);
    tower_.erase(tower_.begin() + from);
    tower_.insert(tower_.begin() + to, block);
}

void BlockMovementHandler::ShowIntroductionHint() {
    if (std::exchange(newQuestion, false))
        hint->setActive(true);
}

void BlockMovementHandler::CheckForSelection() {
    if (!goToMove ||
        !Rect::around(goToMove->object().position.xy(), OptionDetails::size).grown(16).contains(pointer()))
        return;
    selected = true;
    m_Counter = 0;
    prevMousePosition = pointer();
    gap_ = static_cast<int>(tower_.size());
    for (const OptionDetails& block : tower_)
        tween::killAll(block.object());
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
    block.position += mousePosition - std::exchange(prevMousePosition, mousePosition);

    const auto inSlots = [this](const Object& each) {
        return (each.position.y - firstPosition.y) / distanceBtwnBlocks;
    };
    std::vector<float> heights;
    for (const OptionDetails& each : tower_)
        heights.push_back(inSlots(each.object()));
    gap_ = gapFor(inSlots(block), heights, gap_);
    gapMarker->at(firstPosition.x, heightOf(gap_)).setActive(block.position.y > LimiterPos);
}

void BlockMovementHandler::MoveAll() {
    for (int slot = 0; slot < std::ssize(tower_); ++slot) {
        float& y = tower_[slot]->object().position.y;
        y = std::clamp(y + (slot >= gap_ ? 1 : -1) * makeRoomSpeed * distanceBtwnBlocks, heightOf(slot),
                       heightOf(slot + 1));
    }
}

void BlockMovementHandler::DeselectAndArrange() {
    if (!selected)
        return;
    if (m_TouchInScreen())
        drag();
    if (goToMove->object().position.y > LimiterPos)
        MoveBlockToPosition();
    else
        settle();
}

void BlockMovementHandler::MoveBlockToPosition() {

    const Ref<OptionDetails> block = std::exchange(goToMove, nullptr);
    tower_.insert(tower_.begin() + gap_, block);
    block->face->color = blockColor;
    block->object().at(firstPosition.x, heightOf(gap_)).scaled(1);
    hint->setActive(false);
    settle();
    onDropped.raise(gap_);
}

void BlockMovementHandler::settle() {
    constexpr float seconds = 0.12f;
    selected = false;
    gapMarker->setActive(false);
    for (int slot = 0; slot < std::ssize(tower_); ++slot)
        tween::moveY(tower_[slot]->object(), heightOf(slot), seconds);
    if (goToMove) {
        tween::move(goToMove->object(), newBlockPosition, seconds);
        tween::scale(goToMove->object(), 1, seconds);
    }
}

Vec2 BlockMovementHandler::pointer() const {
    return blockStack->worldMatrix().unmap(input().world()).xy();
}

} // namespace tolvan::conversion
