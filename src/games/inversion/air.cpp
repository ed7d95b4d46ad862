#include "games/inversion/air.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace tolvan::inversion {
namespace {

/// The lift of the lightest balloon, and how long it would need for the whole sky in thick air.
constexpr float mostLift = 0.5f * 9.81f;
constexpr float slowClimbSeconds = 145;
/// The share of the sky in which the air is thin, and how much faster a balloon is at its very bottom.
constexpr float thinShare = 0.64f;
constexpr float launchBoost = 45;

constexpr float fanOut = 2.7f;
constexpr float swayReach = 26;

} // namespace

void Air::onStart() {
    lane_ = object().position.x * fanOut;
    swayPhase_ = lane_;
}

void Air::fixedUpdate() {
    const Object& sky = *object().parent();
    const float worldUnit = sky.worldMatrix().up.y;
    const float thinness = clamp01(1 - object().position.y / (sky.size().y * thinShare));
    const float climb = sky.size().y / slowClimbSeconds * (1 + launchBoost * thinness * thinness);

    Rigidbody2D& body = object().get<Rigidbody2D>();
    body.drag = mostLift / (climb * worldUnit);
    // The breeze is never stronger than the lift, or it would wedge other balloons upwards.
    swayPhase_ += Time::physicsStep;
    const float offCourse = lane_ + swayReach * std::sin(swayPhase_) - object().position.x;
    body.addForce({body.mass * mostLift * std::clamp(offCourse / climb, -0.8f, 0.8f), 0});
}

} // namespace tolvan::inversion
