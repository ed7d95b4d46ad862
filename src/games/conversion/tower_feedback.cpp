/*
 * Animates the tower around the rules, which hand it slots and verdicts. A round runs from slideIn
 * through a judge for each drop to slideOut. After a wrong drop, explain moves the block and opens
 * its conversion, and Closehint settles the tower again. Block positions come from the
 * BlockMovementHandler, and restack is the one place that sends blocks to their heights.
 */
#include "games/conversion/tower_feedback.h"

#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace tolvan::conversion {
namespace {

constexpr float offStage = 1920;
constexpr float lineHeight = 20;

} // namespace

void addLine(Object& bar) {
    // The number of children picks the look of the next course. With 7 present it sits at x 4 and
    // y 150, shaded to 0.94, so joints alternate and three shades repeat.
    const int course = bar.childCount();
    ui::image(bar.addChild("line").at(course % 2 * 8 - 4, (course + 0.5f) * lineHeight), "conversion/brick",
              theme::white.shaded(1 - course % 3 * 0.06f));
}

TowerFeedback::TowerFeedback(const Parts& parts)
    : blocks_(parts.blocks), site_(parts.site), headroom_(parts.headroom), LeftBarLine(parts.LeftBarLine),
      RightBarLine(parts.RightBarLine), m_RightColor(parts.m_RightColor), m_WrongColor(parts.m_WrongColor),
      hintColor(parts.hintColor) {}

void TowerFeedback::slideOut() {
    // The site's scale also shrinks this movement, so it is divided out: at scale 0.5 the stack
    // goes to -3840, which is still 1920 on the canvas.
    tween::moveX(blocks_->stack(), -offStage / site_->scale.x, 0.5f, {.ease = Ease::InQuad});
    // Growth stops first, or a running UpdateBar would go on adding courses to bars that are being
    // cut back to their first ones.
    growing_.stop();
    for (const Object* bar : {LeftBarLine.get(), RightBarLine.get()})
        for (int line = firstLines; line < bar->childCount(); ++line)
            bar->child(line).destroy();
}

void TowerFeedback::slideIn(int blockCount) {
    // The bars may rise two courses above the finished tower: 5 blocks with slots 100 high allow
    // 27 courses.
    mostLines_ = truncate(blockCount * blocks_->slotHeight() / lineHeight) + 2;
    // The cap at 1 means that a short tower is never enlarged to fill the headroom.
    tween::scale(site_, std::min(headroom_ / blocks_->heightOf(blockCount), 1.f), 0.3f);
    // A slideOut may still be moving the stack, and its tween would pull against the one that
    // brings the stack in.
    tween::killAll(blocks_->stack());
    tween::moveX(blocks_->stack().at(offStage, 0), 0, 0.5f);
}

void TowerFeedback::judge(OptionDetails& block, bool right) {
    // Each drop asks for more courses as the tower grows, 10 for a tower of 3 blocks, until the
    // limit set by slideIn is reached.
    growing_ = start(UpdateBar(static_cast<int>(blocks_->tower().size()) + firstLines));
    block.showVerdict(right);
    RightWrongAnimation(block, right);
    if (right)
        block.playEffect();
    else
        tween::shake(block.object(), {0.4f * blocks_->slotHeight(), 0}, 0.5f);
}

void TowerFeedback::RightWrongAnimation(OptionDetails& block, bool right) {
    // The verdict's colour is complete after 0.3 seconds. A right block starts back at 0.4, while
    // a wrong one keeps its colour until the hint recolours it.
    tween::color(block.face(), right ? m_RightColor : m_WrongColor, 0.2f, {.delay = 0.1f});
    if (right)
        tween::color(block.face(), blocks_->restingColor(), 0.2f, {.delay = 0.4f});
}

Task TowerFeedback::UpdateBar(int lines) {
    // Only the left bar is measured, because both bars get their courses in pairs.
    for (; lines > 0 && LeftBarLine->childCount() < mostLines_; --lines) {
        addLine(LeftBarLine);
        addLine(RightBarLine);
        co_await realSeconds(0.02f);
    }
}

Task TowerFeedback::explain(int from, int to) {
    // The block is remembered before the reorder, after which slot `from` may hold another one.
    // OpenHint and Closehint rely on this reference.
    explained_ = blocks_->tower().at(from);
    co_await seconds(0.5f);
    MoveBlockToItsPosition(from, to);
    // Slightly longer than the half second of the restack, so the block arrives before it is
    // lifted.
    co_await seconds(0.55f);
    OpenHint(to);
    co_await realSeconds(0.8f);
}

void TowerFeedback::MoveBlockToItsPosition(int from, int to) {
    blocks_->reorder(from, to);
    // A limit equal to the tower's size lies above the last slot, so no block is lifted.
    restack(static_cast<int>(blocks_->tower().size()));
}

void TowerFeedback::OpenHint(int slot) {
    restack(slot);
    explained_->OpenHintPanel();
    tween::color(explained_->face(), hintColor, 0.2f);
}

void TowerFeedback::Closehint() {
    restack(static_cast<int>(blocks_->tower().size()));
    explained_->closeHintPanel();
    explained_->playEffect();
    explained_->face().color = blocks_->restingColor();
}

void TowerFeedback::restack(int liftedFrom) {
    const float lift = 0.3f * blocks_->slotHeight();
    for (int slot = 0; const OptionDetails& block : blocks_->tower()) {
        tween::moveY(block.object(), blocks_->heightOf(slot) + (slot >= liftedFrom ? lift : 0), 0.5f);
        ++slot;
    }
}

Task TowerFeedback::wave() {
    // A copy, because the tower's own list may change while the wave waits between blocks. A block
    // that has gone by then ends the wave.
    const std::vector<Ref<OptionDetails>> tower = blocks_->tower();
    for (const Ref<OptionDetails>& block : tower) {
        if (!block)
            co_return;
        // A verdict's colour tween still running would overwrite the colour set next.
        tween::killAll(block->face().object());
        block->face().color = m_RightColor;
        block->object().get<Animation>().play();
        block->playEffect();
        co_await realSeconds(0.01f);
    }
}

float TowerFeedback::top() const {
    // The next free slot's height less half a slot is the upper edge of the last block. The site's
    // matrix then accounts for its shrinking.
    const float height =
        blocks_->heightOf(static_cast<int>(blocks_->tower().size())) - blocks_->slotHeight() / 2;
    return site_->worldMatrix().point({0, height}).y;
}

} // namespace tolvan::conversion
