/*
 * Moves and fills the banners, labels and veil around the board. Banners slide between a raised
 * and a lowered height, and labels show or hide by their scale. `InGameUITextSetup` has to tie the
 * labels to their chunks before they are scaled up, because a label that follows nothing is kept
 * at 0. The instruction is a task that waits until a tap on the veil's button switches that button
 * off.
 */
#include "games/proportion/praportion_in_game_ui.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "frame/level/level_flow.h"

namespace tolvan::proportion {
namespace {

constexpr Ease m_MyEase = Ease::OutBack;

void raise(Object& banner, float duration) {
    tween::moveY(banner, 50, duration, {.ease = m_MyEase});
}

// The delay lets a caller raise a banner and order its lowering in one go. `HintPopUp` raises for
// 0.3 seconds and lowers after 3, so the banner rests for about 2.7.
void lower(Object& banner, float duration, float delay = 0) {
    tween::moveY(banner, -250, duration, {.delay = delay, .ease = m_MyEase});
}

/// Scales the labels that have a chunk, each `stagger` seconds after the one above it.
void scaleLabels(const std::vector<Ref<TextPositions>>& labels, float scale, float delay = 0,
                 float stagger = 0) {
    for (TextPositions& label : labels) {
        // The lists have a label for every possible row, so a short column leaves some without a
        // chunk. Those go to 0 whatever scale was asked for.
        tween::scale(label.object(), label.following() ? scale : 0, 0.3f, {.delay = delay});
        delay += stagger;
    }
}

} // namespace

PraportionInGameUi::PraportionInGameUi(Parts parts)
    : m_CorrectCountText(parts.m_CorrectCountText), setCountText_(parts.setCountText),
      m_SetCountPopUp(parts.m_SetCountPopUp), m_SpinCubePopUp(parts.m_SpinCubePopUp),
      m_RoaterInFoPopUp(parts.m_RoaterInFoPopUp), m_HintPopup(parts.m_HintPopup),
      M_BluryImage(parts.M_BluryImage), veilButton_(parts.veilButton), arrows_(parts.arrows),
      m_TypeTextList(std::move(parts.m_TypeTextList)), m_HinttextList(std::move(parts.m_HinttextList)) {}

void PraportionInGameUi::onActivate() {
    listen(veilButton_->onClick, &PraportionInGameUi::RemoveInstruction);
    listen(level().onEnded, [this](Outcome) { clearBanners(); });
}

// Nothing in this class switches the banners on again, so this suits only the end of the level.
void PraportionInGameUi::clearBanners() {
    for (Object& banner : {m_SetCountPopUp, m_RoaterInFoPopUp, m_HintPopup})
        banner.setActive(false);
}

void PraportionInGameUi::CompleteFaceCountTextData(int count, int toWin) {
    m_CorrectCountText->setText(format("{}/{}", count, toWin));
    tween::punchScale(*m_CorrectCountText->object().parent(), 0.15f, 0.4f, 2);
}

void PraportionInGameUi::SetsToGoAnimaton(int setsToGo) {
    setCountText_->setText(format("{} Sets To Go", setsToGo));
    raise(m_SetCountPopUp, 0.3f);
}

void PraportionInGameUi::afterSetEffect() {
    lower(m_SetCountPopUp, 0.2f);
    // This is started and not awaited, so the caller goes on at once while the second banner is
    // still to come.
    start(RotateCubeAnimationPopUp());
}

Task PraportionInGameUi::RotateCubeAnimationPopUp() {
    // The wait lets the sets-to-go banner, which takes 0.2 seconds to sink, get away before the
    // next one rises.
    co_await realSeconds(0.7f);
    raise(m_RoaterInFoPopUp, 0.2f);
    lower(m_RoaterInFoPopUp, 0.2f, 3);
}

// The steps overlap by their delays: the first banner comes at once, the labels from 1 second, the
// banner moves off from 2, and the veil and arrows appear at 3.
Task PraportionInGameUi::InstructionAnimation() {
    tween::moveY(m_SpinCubePopUp, -37, 0.3f, {.ease = m_MyEase});
    scaleLabels(m_TypeTextList, 1, 1, 0.01f);
    tween::moveY(m_SpinCubePopUp, 100, 0.2f, {.delay = 2});
    co_await realSeconds(3);
    tween::fade(M_BluryImage, 0.5f, 0.3f);
    tween::fade(arrows_, 1, 0.3f);
    raise(m_RoaterInFoPopUp, 0.2f);
    veilButton_->object().setActive(true);
    // The button's active state is the signal to stop. It must be switched on before this loop, or
    // the task would end without waiting for the tap.
    while (veilButton_->object().active())
        co_await nextFrame();
}

void PraportionInGameUi::RemoveInstruction() {
    constexpr float delay = 0.5f;
    // This ends the wait in `InstructionAnimation`, which does not stay for the delayed tweens
    // below. The veil is thus still fading when the caller carries on.
    veilButton_->object().setActive(false);
    scaleLabels(m_TypeTextList, 0, delay, 0.01f);
    tween::fade(arrows_, 0, 0.3f, {.delay = delay});
    tween::fade(M_BluryImage, 0, 0.3f, {.delay = delay});
    lower(m_RoaterInFoPopUp, 0.2f, delay);
}

// The hint labels get only their chunk here, as their texts change with each turn and come through
// `HintTextSetup`. There must be no more chunks than labels, or `at` throws.
void PraportionInGameUi::InGameUITextSetup(const std::vector<Ref<ChunkManager>>& chunks) {
    for (std::size_t row = 0; row < chunks.size(); ++row) {
        m_TypeTextList.at(row)->follow(chunks[row]->object());
        m_HinttextList.at(row)->follow(chunks[row]->object());
        m_TypeTextList.at(row)->setText(chunks[row]->valueType());
    }
}

void PraportionInGameUi::HintTextSetup(std::string hint, int row) {
    m_HinttextList.at(row)->setText(std::move(hint));
}

void PraportionInGameUi::HintPopUp() {
    scaleLabels(m_HinttextList, 1);
    raise(m_HintPopup, 0.3f);
    lower(m_HintPopup, 0.3f, 3);
}

void PraportionInGameUi::HideHint() {
    scaleLabels(m_HinttextList, 0);
}

} // namespace tolvan::proportion
