/*
 * Poses a figure anew on each animate() call. The action and the time since it began give a wanted
 * pose, which is blended with the pose shown when the action changed and then applied to the
 * joints. The bowstring follows from the joints' new positions, so it comes after them. Strikes
 * and shots set off their effects when the action's time passes a fixed moment, and those effects
 * then run on their own as tasks and tweens.
 */
#include "frame/dialogue/character_animator.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

#include <cmath>

namespace tolvan {
namespace {

constexpr float blendSeconds = 0.25f;
/// In the weapon's own units, with the grip at the origin.
constexpr Vec2 bowTop{-44, 140}, bowBottom{-44, -140}, weaponTip{0, 190};

/// A point of one object in the units of another.
Vec2 seenFrom(const Object& viewpoint, const Object& object, Vec2 point = {}) {
    // Goes through world space: out by the object's matrix, then back by the inverse of the
    // viewpoint's. The result holds only for the joints' present angles.
    return viewpoint.worldMatrix().unmap(object.worldMatrix().point(point)).xy();
}

// In degrees from the +x axis, so {0, 1} gives 90.
float headingOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180 / pi;
}

void bend(const Skeleton::Limb& limb, Vec2 angles) {
    limb.upper.turned(angles.x);
    limb.lower.turned(angles.y);
}

} // namespace

void CharacterAnimator::setAction(CharacterAction action) {
    // Repeating the current action neither restarts its clock nor its blend.
    if (action == action_)
        return;
    action_ = action;
    // Starting from what is shown, even halfway through a blend, keeps the figure from jumping.
    left_ = shown_;
    time_ = 0;
}

void CharacterAnimator::onActivate() {
    // Set directly and not through setAction(), because a figure that appears should stand in the
    // default pose at once, without easing out of its last one.
    action_ = CharacterAction::Idle;
    speaking = false;
    left_ = shown_ = {};
    apply(shown_);
    skeleton_.effects.destroyChildren();
}

void CharacterAnimator::animate() {
    const float before = std::exchange(time_, time_ + gameTime().delta());
    const bool armed = !viewer_->equipped(OutfitSlot::Weapon).empty();
    // Moves by 1 in a quarter of a second: a frame of 0.05 seconds changes it by 0.2, so a full
    // change takes five such frames.
    armed_ = clamp01(armed_ + (armed ? 1 : -1) * gameTime().delta() / blendSeconds);

    const Pose wanted = blend(poseOf(action_, time_, false), poseOf(action_, time_, true), armed_);
    // Halfway through the blend, at 0.125 seconds, both poses count equally; from 0.25 seconds on,
    // only the wanted one does.
    shown_ = blend(left_, wanted, eased(Ease::InOutSine, clamp01(time_ / blendSeconds)));
    apply(shown_);
    stringBow();
    face_->speaking = speaking || action_ == CharacterAction::Talk;

    // True in just the one frame that crosses the moment. For a moment of 0.5, the frame from 0.48
    // to 0.52 fires and the next, starting at 0.52, does not.
    const auto reached = [&](float moment) { return before < moment && time_ >= moment; };
    if (action_ == CharacterAction::Strike && reached(strikeLands))
        burst(seenFrom(skeleton_.effects, skeleton_.weapon, armed ? weaponTip : Vec2{}));
    if (action_ == CharacterAction::Bow && reached(arrowLeaves))
        start(shootArrow());
}

void CharacterAnimator::apply(const Pose& pose) {
    skeleton_.hips.at(pose.shift);
    skeleton_.back.turned(pose.lean);
    skeleton_.chest.turned(pose.lean);
    skeleton_.cape.turned(pose.cape);
    skeleton_.head.turned(pose.head);
    skeleton_.brows.at(0, pose.browLift);
    bend(skeleton_.nearArm, pose.nearArm);
    bend(skeleton_.farArm, pose.farArm);
    skeleton_.nearLeg.upper.at(-pose.stance, 0);
    skeleton_.farLeg.upper.at(pose.stance, 0);
    bend(skeleton_.nearLeg, pose.nearLeg);
    bend(skeleton_.farLeg, pose.farLeg);
    // Takes away the turns of the trunk and the far arm, so that pose.weapon is the weapon's final
    // angle however the arm bends. For 90 with a lean of 10 and arm angles of 30 and 20, the
    // weapon itself turns by 30.
    skeleton_.weapon.turned(pose.weapon - pose.lean - pose.farArm.x - pose.farArm.y);
}

void CharacterAnimator::stringBow() {
    const bool hasBow = viewer_->equipped(OutfitSlot::Weapon) == "Bow";
    skeleton_.bowstring.object().setActive(hasBow);
    if (!hasBow)
        return;
    const Vec2 top = seenFrom(skeleton_.chest, skeleton_.weapon, bowTop);
    const Vec2 bottom = seenFrom(skeleton_.chest, skeleton_.weapon, bowBottom);
    // At stringHeld 0 the string is straight between the bow's tips; at 1 its middle is at the
    // near hand.
    const Vec2 nock =
        mix((top + bottom) / 2, seenFrom(skeleton_.chest, skeleton_.nearArm.end), shown_.stringHeld);
    skeleton_.bowstring.points = {top, nock, bottom};

    // This arrow vanishes at arrowLeaves, the moment at which animate() starts shootArrow() with a
    // separate one.
    skeleton_.arrow.setActive(action_ == CharacterAction::Bow && time_ > blendSeconds && time_ < arrowLeaves);
    skeleton_.arrow.at(nock).turned(headingOf(seenFrom(skeleton_.chest, skeleton_.weapon) - nock));
}

/// The arrow curves up and bursts like a firework, well clear of whoever stands opposite.
Task CharacterAnimator::shootArrow() {
    constexpr float flightSeconds = 0.35f;
    // The path is fixed at launch, so later movements of the weapon do not bend it.
    const Vec2 from = seenFrom(skeleton_.effects, skeleton_.weapon);
    const Vec2 via = from + Vec2{170, 50};
    const Vec2 to = from + Vec2{150, 430};
    const Ref<Object> arrow = skeleton_.effects.addChild("arrow").pivoted({0.7f, 0.5f});
    ui::image(arrow, "characters/body/arrow");
    for (float t = 0; t < 1; t += gameTime().delta() / flightSeconds) {
        // Mixing the two mixes gives a quadratic curve, and the line from early to late is its
        // direction at that point. At t = 0.5 the arrow is at from + {122.5, 132.5}.
        const Vec2 early = mix(from, via, t);
        const Vec2 late = mix(via, to, t);
        arrow->at(mix(early, late, t)).turned(headingOf(late - early));
        co_await nextFrame();
    }
    arrow->destroy();
    burst(to);
}

void CharacterAnimator::burst(Vec2 place) {
    constexpr int sparks = 9;
    constexpr float lifeSeconds = 0.6f;
    for (int i = 0; i < sparks; ++i) {
        Object& spark = skeleton_.effects.addChild("spark").at(place).sized(84, 84);
        ui::image(spark, "ui/sparkle", i % 2 ? theme::white : theme::gold);
        // Sparks leave 40 degrees apart. Even ones are gold and fly 125 units, odd ones are white
        // and fly 80.
        const Vec2 flight = Vec2::direction(360.f * i / sparks) * (i % 2 ? 80 : 125);
        tween::move(spark, place + flight, lifeSeconds, {.ease = Ease::OutCubic});
        // Each spark removes itself once it has shrunk to nothing, which takes as long as its
        // flight.
        tween::scale(spark, 0, lifeSeconds, {.ease = Ease::InQuad, .then = [&spark] { spark.destroy(); }});
    }
}

} // namespace tolvan
