#pragma once

#include "engine/base/math.h"

namespace tolvan {

/// The values of a figure's animation parameter "Action".
enum class CharacterAction { Idle = 0, Walk = 1, Talk = 2, Strike = 4, Bow = 6, Return = 7 };

/// How a figure that faces right holds itself. Angles are degrees anticlockwise, so a positive one swings
/// a hanging limb forwards and tips the trunk or the head back. A limb is its upper and its lower joint.
struct Pose {
    /// Of the hips, in the drawings' units.
    Vec2 shift{};
    float lean = 0;
    float head = 0;
    float browLift = 0;
    float cape = 0;
    Vec2 nearArm{-16, 18};
    Vec2 farArm{18, 16};
    /// From upright, whatever the arm does.
    float weapon = -8;
    /// How far each leg hangs from the middle of the hips.
    float stance = 33;
    Vec2 nearLeg{};
    Vec2 farLeg{};
    /// From 0 to 1: how firmly the near hand has the bowstring.
    float stringHeld = 0;
};

Pose blend(const Pose& from, const Pose& to, float t);

/// The pose `time` seconds into an action. An `armed` figure keeps its weapon out in front.
Pose poseOf(CharacterAction action, float time, bool armed);

/// Seconds into their actions.
inline constexpr float strikeLands = 0.48f;
inline constexpr float arrowLeaves = 1.25f;

} // namespace tolvan
