/*
 * Works out how a figure holds itself at a given moment from nothing but the action, the seconds
 * since it began and whether the figure is armed. poseOf() picks the function for the action.
 * Idle, walk and talk go on for ever, driven by sine waves and, for talk, looping keyframes; the
 * strike, the shot and the recovery run through their keyframes once and hold the last. No state
 * is kept between calls, so moments can be asked for in any order.
 */
#include "frame/dialogue/character_pose.h"

#include "engine/tween/ease.h"

#include <cmath>
#include <initializer_list>

namespace tolvan {
namespace {

struct Keyframe {
    float time;
    Pose pose;
};

/// Holds the last pose once the keyframes have run out.
Pose sample(std::initializer_list<Keyframe> keyframes, float time) {
    // The times have to rise, and the wanted time must not precede the first. Otherwise before and
    // after would be the same keyframe and the division below would be by zero.
    const Keyframe* before = keyframes.begin();
    for (const Keyframe& after : keyframes) {
        if (time < after.time) {
            // A strike at 0.40 seconds lies between raised at 0.32 and lunge at 0.48, so progress
            // is 0.08 / 0.16 = 0.5, and the weapon on its way from 2 to -36 is at -17.
            const float progress = (time - before->time) / (after.time - before->time);
            return blend(before->pose, after.pose, eased(Ease::InOutSine, progress));
        }
        before = &after;
    }
    return before->pose;
}

float wave(float time, float period, float phase = 0) {
    return std::sin(2 * pi * (time / period + phase));
}

Pose standing(bool armed) {
    return armed ? Pose{.farArm = {46, 36}, .weapon = -11} : Pose{};
}

Pose idle(float time, bool armed) {
    const float breath = wave(time, 3.2f);
    Pose pose = standing(armed);
    // From -4 to 0, so the hips sink and come back but never rise above their rest.
    pose.shift.y = 2 * breath - 2;
    pose.lean = 0.7f * breath;
    // The head follows the breath 0.15 * 3.2 = 0.48 seconds late. The cape has a period of its
    // own, so the two do not move in step.
    pose.head = 1.6f * wave(time, 3.2f, -0.15f);
    pose.cape = 1.2f * wave(time, 4.1f);
    pose.nearArm += Vec2{-2, 3} * breath;
    pose.farArm += Vec2{2, 2} * breath;
    return pose;
}

Pose walk(float time, bool armed) {
    // Seconds in which each leg takes one step.
    constexpr float stride = 0.62f;
    // A knee bends while its leg swings forwards.
    const auto leg = [time](float phase) {
        // The thigh swings between -22 and 34. clamp01() cuts off half of the wave, so the knee
        // stays at -4 for half a stride and is bent furthest, to -48, just before the thigh passes
        // its middle on the way forwards.
        return Vec2{6 + 28 * wave(time, stride, phase), -4 - 44 * clamp01(wave(time, stride, phase + 0.3f))};
    };
    const float swing = wave(time, stride);
    Pose pose = standing(armed);
    // Twice in a stride, from -8 to 2: highest as the legs pass each other, lowest when they are
    // furthest apart.
    pose.shift.y = 5 * wave(time, stride / 2, 0.25f) - 3;
    pose.lean = -3;
    pose.head = 3 + 1.5f * wave(time, stride / 2);
    pose.cape = -7 + 2.5f * wave(time, stride / 2);
    pose.stance = 14;
    pose.nearLeg = leg(0);
    pose.farLeg = leg(0.5f);
    // Each arm swings against the leg on its own side, hence the minus here and the plus for the
    // far arm.
    pose.nearArm = {-8 - 28 * swing, 28};
    // With a weapon the upper arm only sways between 40 and 52 degrees, which keeps the weapon
    // steady.
    pose.farArm += armed ? Vec2{6 * swing, 0} : Vec2{24 * swing, 12};
    return pose;
}

// The loop ends on the pose it begins with, so it wraps at 3.8 seconds without a jump. Two
// keyframes with one pose hold it: explaining lasts from 1.1 to 1.9.
Pose talk(float time, bool armed) {
    Pose offering{.lean = -2, .head = -2, .browLift = 2, .nearArm = {-26, 44}, .farArm = {46, 52}};
    Pose explaining{.lean = 2, .head = 4, .browLift = 7, .nearArm = {-44, -52}, .farArm = {58, 62}};
    Pose confiding{.lean = -1, .head = -3, .nearArm = {-4, 92}, .farArm = {30, 34}};
    Pose pose = sample({{0, offering},
                        {0.6f, offering},
                        {1.1f, explaining},
                        {1.9f, explaining},
                        {2.5f, confiding},
                        {3.2f, confiding},
                        {3.8f, offering}},
                       std::fmod(time, 3.8f));
    // Leaves a quarter of the gesture to an arm that holds a weapon: the 58 degrees of explaining
    // become 49.
    if (armed)
        pose.farArm = mix(pose.farArm, standing(true).farArm, 0.75f);
    // Uses the unwrapped time, because 3.8 is no multiple of 0.7 and the beat would jump at each
    // wrap.
    const float beat = wave(time, 0.7f);
    pose.weapon = standing(armed).weapon;
    pose.head += 1.6f * beat;
    pose.nearArm.y += 6 * beat;
    pose.farArm.y += (armed ? 2 : 7) * beat;
    return pose;
}

Pose strike(float time, bool armed) {
    const Pose raised{.shift = {-14, -2},
                      .lean = 9,
                      .head = 3,
                      .browLift = 6,
                      .cape = -4,
                      .nearArm = {14, 60},
                      .farArm = {92, 34},
                      .weapon = 2,
                      .nearLeg = {4, -6},
                      .farLeg = {14, -10}};
    const Pose lunge{.shift = {16, -12},
                     .lean = -9,
                     .head = 7,
                     .browLift = -3,
                     .cape = -12,
                     .nearArm = {-52, 30},
                     .farArm = {62, 14},
                     .weapon = -36,
                     .nearLeg = {-20, -4},
                     .farLeg = {32, -34}};
    const Pose cheer{.lean = 4,
                     .head = 5,
                     .browLift = 7,
                     .cape = -6,
                     .nearArm = {-76, -50},
                     .farArm = {88, 26},
                     .weapon = -16,
                     .nearLeg = {-6, 4},
                     .farLeg = {6, -4}};
    // The cheer, lifted by 46 units and with both knees bent, so that landing only has to
    // straighten the legs.
    Pose leap = cheer;
    leap.shift.y = 46;
    leap.nearLeg = {-4, -44};
    leap.farLeg = {30, -56};
    // The lunge is reached exactly at strikeLands, which has to stay between 0.32 and 1.05 to keep
    // the keyframes in order.
    return sample({{0, standing(armed)},
                   {0.32f, raised},
                   {strikeLands, lunge},
                   {1.05f, lunge},
                   {1.4f, leap},
                   {1.65f, cheer}},
                  time);
}

// Takes no armed flag: a shot begins in the armed stance whatever poseOf() was told.
Pose shoot(float time) {
    const Pose nocked{.lean = 2,
                      .head = 4,
                      .nearArm = {74, 20},
                      .farArm = {84, 6},
                      .weapon = 4,
                      .nearLeg = {-8, 4},
                      .farLeg = {10, -8},
                      .stringHeld = 1};
    const Pose drawn{.shift = {-8, -4},
                     .lean = 11,
                     .head = 6,
                     .browLift = -3,
                     .cape = -10,
                     .nearArm = {22, 106},
                     .farArm = {96, 0},
                     .weapon = 16,
                     .nearLeg = {-10, 4},
                     .farLeg = {16, -10},
                     .stringHeld = 1};
    Pose loosed = drawn;
    loosed.nearArm = {-30, 120};
    loosed.browLift = 7;
    loosed.stringHeld = 0;
    Pose watching = loosed;
    watching.head = 11;
    watching.nearArm = {-36, 50};
    // The draw is held until arrowLeaves, and within the next 0.07 seconds stringHeld falls from 1
    // to 0. For the keyframes to stay in order arrowLeaves must lie between 0.95 and 1.73.
    return sample({{0, standing(true)},
                   {0.4f, nocked},
                   {0.95f, drawn},
                   {arrowLeaves, drawn},
                   {arrowLeaves + 0.07f, loosed},
                   {1.8f, watching}},
                  time);
}

Pose recover(float time, bool armed) {
    Pose nod = standing(armed);
    nod.lean = -5;
    nod.head = -6;
    nod.nearArm = {-4, 84};
    return sample({{0, standing(armed)}, {0.45f, nod}, {0.95f, standing(armed)}}, time);
}

} // namespace

// Every field of Pose has to be named here. One left out would still compile and quietly take its
// default, so that the stance, for example, would snap to 33 during a blend between two walking
// poses.
Pose blend(const Pose& from, const Pose& to, float t) {
    return {
        .shift = mix(from.shift, to.shift, t),
        .lean = mix(from.lean, to.lean, t),
        .head = mix(from.head, to.head, t),
        .browLift = mix(from.browLift, to.browLift, t),
        .cape = mix(from.cape, to.cape, t),
        .nearArm = mix(from.nearArm, to.nearArm, t),
        .farArm = mix(from.farArm, to.farArm, t),
        .weapon = mix(from.weapon, to.weapon, t),
        .stance = mix(from.stance, to.stance, t),
        .nearLeg = mix(from.nearLeg, to.nearLeg, t),
        .farLeg = mix(from.farLeg, to.farLeg, t),
        .stringHeld = mix(from.stringHeld, to.stringHeld, t),
    };
}

Pose poseOf(CharacterAction action, float time, bool armed) {
    switch (action) {
    case CharacterAction::Walk: return walk(time, armed);
    case CharacterAction::Talk: return talk(time, armed);
    case CharacterAction::Strike: return strike(time, armed);
    case CharacterAction::Bow: return shoot(time);
    case CharacterAction::Return: return recover(time, armed);
    // Idle shares the return below with numbers that name no action, such as 3 or 5.
    case CharacterAction::Idle: break;
    }
    return idle(time, armed);
}

} // namespace tolvan
