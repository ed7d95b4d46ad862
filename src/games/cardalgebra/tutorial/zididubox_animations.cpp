/*
 * Plays the tutorial once from start to end, as three awaited parts: the sides, the box with its
 * cards, and the goal. The fades and moves run by themselves, so the waits between them set the
 * pace and must be long enough for the tween before. Replaying reloads the scene, which builds
 * everything transparent again.
 */
#include "games/cardalgebra/tutorial/zididubox_animations.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/cardalgebra/scene.h"

namespace tolvan::cardalgebra {
namespace {

// Starts all the fades together and returns at once; the caller does the waiting.
void fade(std::initializer_list<Ref<Graphic>> graphics, float alpha, float seconds) {
    for (Graphic& graphic : graphics)
        tween::fade(graphic, alpha, seconds);
}

} // namespace

ZididuboxAnimations::ZididuboxAnimations(Parts parts)
    : m_LHS(parts.m_LHS), m_RHS(parts.m_RHS), m_box(parts.m_box), m_Boxes(std::move(parts.m_Boxes)),
      m_BoxesRight(std::move(parts.m_BoxesRight)), m_TwoeSide(parts.m_TwoeSide), m_here(parts.m_here),
      m_andHere(parts.m_andHere), m_abox(parts.m_abox), m_someCard(parts.m_someCard), m_towin(parts.m_towin),
      m_isolatebox(parts.m_isolatebox), m_buttonContainer(parts.m_buttonContainer), replay_(parts.replay),
      next_(parts.next) {}

void ZididuboxAnimations::onCreate() {
    replay_->onClick.add(*this, &ZididuboxAnimations::_ReplayButton);
    next_->onClick.add(*this, &ZididuboxAnimations::_NextButton);
}

void ZididuboxAnimations::_ReplayButton() {
    audio().play(m_buttonclip);
    scene().reload();
}

void ZididuboxAnimations::_NextButton() {
    audio().play(m_buttonclip);
    scene().load(gameScene);
}

Task ZididuboxAnimations::play() {
    co_await realSeconds(0.7f);
    co_await showSides();
    co_await showBoxAndCards();
    co_await showGoal();
    // Until now the buttons are inactive, so the tutorial can't be replayed or left through them
    // halfway.
    m_buttonContainer->setActive(true);
}

Task ZididuboxAnimations::showSides() {
    fade({m_TwoeSide}, 1, 0.3f);
    m_thisAudioSource.play(m_hintclip);
    m_secondSOurce.play(m_boxClip);
    co_await realSeconds(0.7f);
    fade({m_LHS, m_here}, 1, 0.3f);
    m_thisAudioSource.play(m_hintclip);
    co_await realSeconds(1);
    fade({m_LHS, m_here}, 0, 0.3f);
    co_await realSeconds(1);
    fade({m_RHS, m_andHere}, 1, 0.3f);
    m_thisAudioSource.play(m_hintclip);
    m_secondSOurce.play(m_boxClip);
    co_await realSeconds(1);
    // The title stays up while both sides are shown and goes with the second one, which frees its
    // place for the next caption.
    fade({m_RHS, m_andHere, m_TwoeSide}, 0, 0.2f);
    co_await realSeconds(0.5f);
}

Task ZididuboxAnimations::showBoxAndCards() {
    m_thisAudioSource.play(m_eatingClip);
    fade({m_box}, 1, 0.2f);
    tween::move(m_box->object(), {70, 210}, 1);
    co_await realSeconds(1);
    fade({m_abox}, 1, 0.2f);
    co_await realSeconds(1);
    m_thisAudioSource.play(m_hintclip);
    fade({m_abox}, 0, 0.1f);
    fade({m_someCard}, 1, 0.2f);
    co_await realSeconds(1);

    m_thisAudioSource.play(m_genrationClip);
    for (Graphic& card : m_Boxes) {
        // The place must be read before the card is put on the box, which overwrites it. World
        // positions are needed there because the box and the cards have different parents.
        const Vec2 laidOut = card.object().position.xy();
        card.object().setWorldPosition(m_box->object().worldPosition());
        tween::fade(card, 1, 0.2f);
        tween::move(card.object(), laidOut, 1);
    }
    co_await realSeconds(3);
    fade({m_someCard}, 0, 0.2f);
    // Every card dims to half. showGoal then clears those on the right, so the left ones remain
    // dimmed and the box is alone on its side.
    for (Graphic& card : m_Boxes)
        tween::fade(card, 0.5f, 0.2f);
    co_await realSeconds(0.5f);
}

Task ZididuboxAnimations::showGoal() {
    m_thisAudioSource.play(m_hintclip);
    fade({m_towin}, 1, 0.2f);
    co_await realSeconds(0.7f);
    // One card every 0.4 s, so four take 1.6 s; each has faded out before the next begins.
    for (Graphic& card : m_BoxesRight) {
        tween::fade(card, 0, 0.2f);
        m_secondSOurce.play(m_cardSound);
        co_await realSeconds(0.4f);
    }
    co_await realSeconds(0.5f);
    m_thisAudioSource.play(m_hintclip);
    fade({m_isolatebox}, 1, 0.5f);
    co_await realSeconds(0.5f);
}

} // namespace tolvan::cardalgebra
