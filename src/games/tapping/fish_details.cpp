/*
 * Carries an answer bubble from its release to its hiding. Physics lifts it while it is `Rising`;
 * a tapped right answer becomes `Popped`, while a tapped wrong one or an escaped right one becomes
 * `Sinking` and is moved by hand. A wrong one that escapes just fades and hides, with no answer
 * reported. Hiding goes through `HideMe`, and the deactivation that follows has the rules check
 * whether the question is complete.
 */
#include "games/tapping/fish_details.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "frame/effects/collecting_effect.h"
#include "games/tapping/tapping_game_controller.h"
#include "services/sound_manager.h"

namespace tolvan::tapping {

FishDetails::FishDetails(Parts parts)
    : game_(parts.game), clock_(parts.clock), MainImage(parts.MainImage),
      m_AnimateImage(parts.m_AnimateImage), Circule(parts.Circule), tick(parts.tick), Text(parts.Text),
      TopBorder(parts.TopBorder), BottomBorder(parts.BottomBorder), riseSeconds(parts.riseSeconds),
      EffectPrefeb(std::move(parts.EffectPrefeb)), m_rightClip(std::move(parts.m_rightClip)),
      m_wrongClip(std::move(parts.m_wrongClip)) {}

void FishDetails::onActivate() {
    // Each release picks a new spot across the width. The label is copied from `option` here, so
    // `option` must be set before activation.
    object().at(rng().real(-120, 120), 0);
    Text->setText(option.answer);
    Collider& collider = object().get<Collider>();
    listen(object().get<Button>().onClick, &FishDetails::ClickMe);
    listen(collider.onTriggerBegin, &FishDetails::onAreaEntered);
    listen(collider.onContactBegin, &FishDetails::onBump);
    listen(collider.onContactEnd, &FishDetails::onParted);
}

void FishDetails::onDeactivate() {
    // Unloading the scene deactivates the bubble as well, and that must not count as the end of a
    // question.
    if (!scene().unloading() && game_)
        game_->CheckQuestionisCompleted();
}

void FishDetails::fixedUpdate() {
    constexpr float gravity = 9.81f;
    Rigidbody2D& body = object().get<Rigidbody2D>();
    body.freezePosition = state_ != State::Rising || game_->IsPause();
    // Buoyancy and drag balance at this speed.
    const float riseSpeed = (heightAbove(BottomBorder) - heightAbove(TopBorder)) / riseSeconds;
    // A negative scale turns gravity into lift. With borders 10 units apart, 5 seconds and a drag
    // of 1, the speed is 2 and the scale about -0.204. It is worked out anew each step, so a
    // resized screen keeps the same rise time.
    body.gravityScale = -riseSpeed * body.drag / gravity;
}

void FishDetails::update() {
    if (game_->IsPause())
        return;
    const float delta = clock_->delta();
    // The time runs from touching the bottom border until a tap, and pauses are left out of it.
    if (StartTimer)
        myTime += delta;

    // Leaving the water goes by position: a sinking bubble has no collider, and a resized window may
    // carry a rising one right past the surface.
    if (state_ == State::Sinking) {
        // The step itself grows, so the bubble speeds up: frames of 0.02 s give steps of 0.02,
        // 0.04 and 0.06, or 0.12 units in all.
        m_MultyPayer += delta;
        object().setWorldPosition(object().worldPosition() - Vec3{0, m_MultyPayer});
        if (heightAbove(BottomBorder) < -worldRadius())
            HideMe();
    } else if (state_ == State::Rising && heightAbove(TopBorder) > worldRadius()) {
        // `lose` leaves `Rising`, so an escape already handled at the border is not counted again
        // here.
        option.correct ? lose() : HideMe();
    }
}

void FishDetails::onAreaEntered(const Contact& area) {
    if (area.name == "BottomBorder")
        StartTimer = true;
    else if (area.name == "TopBorder" && state_ == State::Rising && game_->m_IsGameRuning())
        reachSurface();
}

void FishDetails::reachSurface() {
    if (option.correct)
        lose();
    else
        tween::fade(object().get<CanvasGroup>(), 0, 0.7f);
}

void FishDetails::onBump(const Contact& other) {
    // The tag is tested first, so that touching something else does not use up the one sideways
    // push. The push leads away from the other bubble's centre.
    if (other.tag == bubbleTag && !std::exchange(m_ICollided, true))
        object().get<Rigidbody2D>().addForce(
            {other.point.x > other.other->worldPosition().x ? 0.1f : -0.1f, 0.1f});
}

void FishDetails::onParted(const Contact& other) {
    if (other.tag == bubbleTag)
        object().get<Rigidbody2D>().addForce({0, 2});
}

void FishDetails::ClickMe() {
    // A press may have begun before the bubble escaped or the level ended.
    if (state_ != State::Rising || !game_->m_IsGameRuning())
        return;
    StartTimer = false;
    option.correct ? freeFish() : lose();
}

void FishDetails::freeFish() {
    SoundManager::Instance->_PlayOneShotClip(m_rightClip);
    CollectingEffect::Instance->_ActivateeffectWithXandY(object().worldPosition());
    game_->SetOptionData(option.id, true, myTime);
    leavePlay(State::Popped);

    // The effect is a sibling, not a child, so `HideMe` has to destroy it separately.
    Effect = object().parent()->spawn(EffectPrefeb);
    Effect->setWorldPosition(object().worldPosition() - Vec3{0, 3});
    game_->nextFish().freeAt(object().position.xy() - Vec2{0, object().get<CircleCollider>().radius});
    tween::fade(*Text, 0, 1.5f, {.delay = 0.5f});
    tween::scale(tick, 1, 0.3f, {.ease = Ease::OutBack});
    MainImage->setActive(false);
    callAfter(1, [this] { HideMe(); });
}

void FishDetails::lose() {
    SoundManager::Instance->_PlayOneShotClip(m_wrongClip);
    game_->SetOptionData(option.id, false, myTime);
    leavePlay(State::Sinking);
    // The bubble that takes the last life stays as it is.
    if (game_->CheckLifeCompleted())
        return;
    start(AimateImageController());
    game_->explainMistake();
}

Task FishDetails::AimateImageController() {
    // A wrong one that is tapped at the surface has begun to fade.
    tween::killAll(object());
    object().get<CanvasGroup>().alpha = 1;
    m_AnimateImage->setActive(true);
    MainImage->setActive(false);
    // The beats start at 0, 0.1, 0.2 and 0.3 s and go to 1, 0.7, 1 and 0.7. The last ends at 0.4
    // s, which is the wait below.
    for (int beat = 0; beat < 4; ++beat)
        tween::scale(m_AnimateImage, beat % 2 == 0 ? 1 : 0.7f, 0.1f, {.delay = beat * 0.1f});
    co_await realSeconds(0.4f);
    tween::scale(Text->object(), 0, 0.1f);
    m_AnimateImage->setActive(false);
    tween::scale(Circule, 1, 0.1f);
}

void FishDetails::leavePlay(State next) {
    // Any state but `Rising` freezes the body and makes `ClickMe` return early, so a bubble is
    // answered once.
    state_ = next;
    object().get<Collider>().setEnabled(false);
    // It must not shield the bubbles that it passes.
    object().get<CanvasGroup>().takesPointer = false;
}

void FishDetails::HideMe() {
    if (Effect)
        Effect->destroy();
    object().setActive(false);
}

float FishDetails::heightAbove(const Object& border) const {
    return object().worldPosition().y - border.worldPosition().y;
}

float FishDetails::worldRadius() const {
    // The length of the up axis is the world scale: a radius of 100 at a scale of 0.01 gives 1
    // unit.
    return object().worldMatrix().up.length() * object().get<CircleCollider>().radius;
}

} // namespace tolvan::tapping
