/*
 * Plays out on screen what a judgement leads to, from the boat's stroke or setback to the closing
 * scene. The boat's place is a running distance added to its start, so a move that begins while
 * another is under way still counts from where the boat was due to stand. The closing scene is a
 * timed task: a pause, the fleet if the level was won, the page, and then a tidy-up behind it.
 */
#include "games/diction/diction_animation_handler.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "frame/effects/collecting_effect.h"
#include "services/sound_manager.h"

namespace tolvan::diction {

DictionAnimationHandler::DictionAnimationHandler(const Parts& parts)
    : m_boat(parts.m_boat), m_boats(parts.m_boats), m_BoatStartXpos(parts.m_BoatStartXpos),
      m_BoatSpeed(parts.m_BoatSpeed), m_BackSpeed(parts.m_BackSpeed), sentence(parts.sentence),
      buttons(parts.buttons), clock(parts.clock), GameEndScreen(parts.GameEndScreen),
      TryAgainUI(parts.TryAgainUI), m_CorrectAnsEffect(parts.m_CorrectAnsEffect),
      m_StarEffect(parts.m_StarEffect), m_CorrectColor(parts.m_CorrectColor),
      m_WrongColor(parts.m_WrongColor), m_rightClip(parts.m_rightClip), m_wrongClip(parts.m_wrongClip),
      m_GameCompleteClip(parts.m_GameCompleteClip) {}

void DictionAnimationHandler::moveBoat(float distance, float duration) {
    travelled_ += distance;
    Object& boat = m_boat->object();
    // `boatX()` is in world units but the tween works in the parent's space, so the whole point is
    // converted. The present y and z go with it, which matters if the parent is turned.
    Vec3 target = boat.worldPosition();
    target.x = boatX();
    tween::moveX(boat, boat.parent()->worldMatrix().unmap(target).x, duration);
}

void DictionAnimationHandler::BoatMovement() {
    if (boatX() >= scene().camera().view().max.x)
        return;
    moveBoat(m_BoatSpeed, 1);
    m_boat->pull();
}

void DictionAnimationHandler::BoatBackMovement() {
    // Tested before the step. Strokes of 0.5 and setbacks of 0.25 bring the distance back to
    // exactly 0, where the boat just lurches on the spot.
    if (travelled_ > 0)
        moveBoat(-m_BackSpeed, 0.5f);
    m_boat->lurch();
}

void DictionAnimationHandler::CorrectAnswerAnimation(JudgementButton& pressed) {
    SoundManager::Instance->_PlayOneShotClip(m_rightClip);
    pressed.flash(m_CorrectColor);
    sentence->mark(true);
    m_CorrectAnsEffect->play();
    CollectingEffect::Instance->_ActivateeffectWithXandY(pressed.object().worldPosition());
}

void DictionAnimationHandler::WrongAnswerAnimation(JudgementButton& pressed) {
    SoundManager::Instance->_PlayOneShotClip(m_wrongClip);
    pressed.flash(m_WrongColor);
    sentence->mark(false);
}

Task DictionAnimationHandler::OpenGameEndScreen(Outcome outcome) {
    co_await realSeconds(1.5f);
    if (outcome == Outcome::Won) {
        sailIn();
        co_await realSeconds(3);
    }
    (outcome == Outcome::Won ? GameEndScreen : TryAgainUI)->setActive(true);
    // The page fades the game out.
    co_await realSeconds(0.5f);
    m_boats->setActive(false);
    m_StarEffect->clear();
}

void DictionAnimationHandler::sailIn() {
    m_StarEffect->play();
    sentence->object().setActive(false);
    buttons->setActive(false);
    clock->dismissMoons();
    m_boat->object().setActive(false);
    m_boats->setActive(true);
    // Takes one of the 3 seconds that the ending waits before it opens the page.
    tween::moveX(m_boats, 0, 1);
    SoundManager::Instance->_PlayOneShotClip(m_GameCompleteClip);
}

} // namespace tolvan::diction
