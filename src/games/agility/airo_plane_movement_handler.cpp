/*
 * Drives the plane with a single vertical speed, which the answer, boost and contact calls set and
 * update() turns into height. Reaching the top limit starts the next round: reachTop() puts the
 * plane at a fixed height, clears the marks of the last round and sets it sinking.
 * calculateDownSpeed() has to run before the first reachTop(), because the falling speed is handed
 * over by value there, and a speed of 0 would leave the plane hovering.
 */
#include "games/agility/airo_plane_movement_handler.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace tolvan::agility {
namespace {

constexpr float lowestHeight = -100;
constexpr float launchHeight = 7;
/// A climbing plane gains this much speed each frame, up to the fastest climb.
constexpr float climbGain = 0.005f;
constexpr float fastestClimb = 3;

float camHeight() {
    return 2 * scene().camera().orthographicSize;
}

} // namespace

AiroPlaneMovementHandler::AiroPlaneMovementHandler(const Parts& parts)
    : state_(parts.state), backdrop_(parts.backdrop), bottomCollider(parts.bottomCollider),
      offsetSpeedMultiplier(parts.offsetSpeedMultiplier), frequency(parts.frequency),
      m_SpeedAfterRightClick(parts.m_SpeedAfterRightClick),
      m_SpeedAfterWrongClick(parts.m_SpeedAfterWrongClick),
      m_SpeedOfGoingUpFromDown(parts.m_SpeedOfGoingUpFromDown) {}

void AiroPlaneMovementHandler::onCreate() {
    Collider& hull = object().get<Collider>();
    hull.onContactBegin.add(*this, &AiroPlaneMovementHandler::touch);
    // A wrong answer must not push a waiting plane through the stop barrier.
    hull.onContactStay.add(*this, &AiroPlaneMovementHandler::touch);
}

float AiroPlaneMovementHandler::topLimit() {
    return camHeight() / 2 - 1.625f;
}

float AiroPlaneMovementHandler::fallDistance(const Object& plane) {
    return camHeight() - 4 - plane.scale.y / 2;
}

void AiroPlaneMovementHandler::calculateDownSpeed() {
    // With a view 10 units high and a plane scaled to 2, the fall is 10 - 4 - 1 = 5 units, so a
    // hintTime of 20 gives -0.25 units a second.
    m_SpeedOfFalling = -fallDistance(object()) / static_cast<float>(state_.hintTime);
}

void AiroPlaneMovementHandler::StartMovement() {
    const auto rise = [this]() -> tween::Apply {
        return [this, from = object().position.y](float t) {
            object().position.y = std::round(mix(from, launchHeight, t));
        };
    };
    tween::run(object(), 1, rise, {.ease = Ease::InQuad});
}

void AiroPlaneMovementHandler::PlaneSetupOnGameStart() {
    m_StartGame = true;
    reachTop();
}

void AiroPlaneMovementHandler::update() {
    if (!m_StartGame || !state_.playStatus())
        return;
    float& height = object().position.y;
    height = std::max(height + m_moveSpeed * gameTime().delta(), lowestHeight);
    // Only the top ends a round. At the lower clamp the plane just waits for a positive speed.
    if (height > topLimit())
        reachTop();
    if (m_moveSpeed > 0 && m_moveSpeed < fastestClimb)
        m_moveSpeed += climbGain;
    drift();
}

void AiroPlaneMovementHandler::drift() {
    float& x = object().position.x;
    // Always back towards the middle, so that a window made narrower cannot trap the plane outside.
    if (std::abs(x) + object().scale.x / 2 > scene().camera().view().width() / 2)
        frequency = std::copysign(frequency, -x);
    x += frequency * gameTime().delta();
}

void AiroPlaneMovementHandler::reachTop() {
    object().position.y = topLimit();
    onBurn.raise(PlaneFigure::Fire::Cruise);
    backdrop_->setHaste(1);
    // Solid again for the next fall, after touch() let the plane through.
    bottomCollider->isTrigger = false;
    // From here on a fall to the bottom can cost a heart again.
    state_.hinted = false;
    changeSpeed(0, 0.01f, m_SpeedOfFalling);
}

void AiroPlaneMovementHandler::OnWrongAnswer() {
    setSpeed(m_SpeedAfterWrongClick);
    onSputter.raise();
}

void AiroPlaneMovementHandler::BoostPlane() {
    onBurn.raise(PlaneFigure::Fire::Boost);
    state_.speedMultipliyer = 1.5f;
    backdrop_->setHaste(offsetSpeedMultiplier);
}

// A climbing or resting plane ignores both barriers, so the way back up is free. Contacts that
// last may raise onBottom repeatedly, but the listener in AnswareVarifier charges one miss until
// reachTop() clears `hinted`.
void AiroPlaneMovementHandler::touch(const Contact& contact) {
    if (m_moveSpeed >= 0)
        return;
    if (contact.tag == "bottomBarrer") {
        bottomCollider->isTrigger = true;
        onSputter.raise();
        onBottom.raise();
    } else if (contact.tag == "stopbariar") {
        setSpeed(0);
    }
}

void AiroPlaneMovementHandler::setSpeed(float speed) {
    // A speed still waiting in resumeAt() would otherwise overwrite this one, for instance when a
    // wrong answer falls within the 0.7 seconds of the climb after a hint.
    stopAllTasks();
    m_moveSpeed = speed;
}

void AiroPlaneMovementHandler::changeSpeed(float first, float wait, float second) {
    setSpeed(first);
    start(resumeAt(wait, second));
}

Task AiroPlaneMovementHandler::resumeAt(float wait, float speed) {
    co_await realSeconds(wait);
    m_moveSpeed = speed;
}

} // namespace tolvan::agility
