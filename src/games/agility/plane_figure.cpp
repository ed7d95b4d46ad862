/*
 * Builds the visible plane and keeps it moving smoothly behind the object that the game rules
 * move. `buildPlaneFigure` assembles the parts, and the constructor subscribes to the movement
 * handler's events, which switch the flame, glow and trails through `burn`. `LaunchAnimation` also
 * calls `burn` directly. Each frame `update` eases the shown position towards the parent and tilts
 * the figure by the distance still to go.
 */
#include "games/agility/plane_figure.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/rocket_tail_script.h"
#include "frame/effects/rotation_constrain.h"
#include "games/agility/airo_plane_movement_handler.h"

#include <algorithm>

namespace tolvan::agility {
namespace {

Sprite flameOf(PlaneFigure::Fire fire) {
    switch (fire) {
    // Leaves the switch for the small flame below, which is also the answer for a value outside
    // the enum.
    case PlaneFigure::Fire::Cruise: break;
    case PlaneFigure::Fire::LiftOff: return "agility/flame_long";
    case PlaneFigure::Fire::Boost: return "agility/flame_boost";
    }
    return "agility/flame";
}

Image& addTrail(Object& figure, float x) {
    // The pivot at the top makes the strip hang down from the wing. It stays hidden until `burn`
    // shows it.
    Object& trail = figure.addChild("trail").pivoted(anchor::top).at(x, -70).sized(12, 420).inactive();
    trail.add<RotationConstrain>();
    Image& dashes = trail.add<Image>("agility/trail");
    dashes.fit = Image::Fit::Tile;
    return dashes;
}

Object& addRocketTail(Object& figure) {
    Object& plume = figure.addChild("rocket tail").pivoted(anchor::top).at(0, 190).inactive();
    ui::image(plume, "agility/plume");
    ui::image(plume.addChild("core").at(0, -90).scaled(0.6f), "agility/plume");
    plume.add<RocketTailScript>();
    return plume;
}

// With `playOnActivation` off, smoke comes only when `sputter` plays it.
ParticleSettings soot() {
    return {.sprites = {"ui/puff"},
            .colors = {theme::softInk, mix(theme::softInk, theme::white, 0.4f)},
            .burst = 4,
            .rate = 18,
            .duration = 0.7f,
            .playOnActivation = false,
            .radius = 30,
            .lifetime = {0.5f, 0.9f},
            .speed = {250, 520},
            .direction = {50, 130},
            .size = {60, 100},
            .endScale = 1.6f};
}

} // namespace

PlaneFigure::PlaneFigure(const Parts& parts)
    : tail_(parts.tail), rocketTail(parts.rocketTail), trailCuad(parts.trailCuad), smoke_(parts.smoke),
      sky_(parts.sky) {
    parts.plane.onBurn.add(*this, &PlaneFigure::burn);
    parts.plane.onSputter.add(*this, &PlaneFigure::sputter);
}

void PlaneFigure::burn(Fire fire) {
    tail_->sprite = flameOf(fire);
    // Must follow the change of sprite, since the size is read from the new one; the flames may
    // differ in length.
    tail_->object().sized(tail_->sprite.size());
    rocketTail->setActive(fire == Fire::Boost);
    for (Image& trail : trailCuad)
        trail.object().setActive(fire == Fire::Boost || fire == Fire::LiftOff);
}

void PlaneFigure::sputter() {
    burn(Fire::Cruise);
    smoke_->play();
}

void PlaneFigure::update() {
    constexpr float followRate = 10;
    constexpr float degreesPerLag = 160;
    constexpr float steepestBank = 14;
    // At 60 frames a second this closes a sixth of the gap per frame. The clamp stops a frame
    // longer than 0.1 s from overshooting the parent.
    const float share = clamp01(followRate * gameTime().delta());
    // Measured from `shown_`, not from the figure's own position, which the parent has already
    // carried along with its jump.
    const Vec3 lag = object().parent()->worldPosition() - shown_;
    shown_ += lag * share;
    object().setWorldPosition(shown_);
    // The bank opposes the sideways lag: 0.05 gives -8 degrees, and the limit of 14 is reached at
    // 0.0875. Half the share makes the tilt settle more slowly than the position.
    object().turned(
        mix(object().angle(), std::clamp(-lag.x * degreesPerLag, -steepestBank, steepestBank), share / 2));
    // The dashes are far shorter than the sky's tile, and keep its pace.
    for (Image& trail : trailCuad)
        trail.textureOffset = sky_->textureOffset * 24;
}

Image& addFlame(Object& plane, Sprite flame) {
    Object& tail = plane.addChild("flame").pivoted(anchor::top).at(0, -120);
    // Swings between full size and a narrower, longer shape for ever. The pivot at the top keeps
    // the root of the flame at the engine while its tip moves.
    tween::scale(tail, {0.9f, 1.18f, 1}, 0.09f, {.loops = tween::forever, .yoyo = true});
    return ui::image(tail, std::move(flame));
}

PlaneFigure& buildPlaneFigure(Object& object, AiroPlaneMovementHandler& plane, Image& sky) {
    Object& rocketTail = addRocketTail(object);
    std::vector<Ref<Image>> trails{addTrail(object, -136), addTrail(object, 136)};
    ParticleSystem& smoke = object.addChild("smoke").at(0, -110).add<ParticleSystem>(soot());
    // Has no picture of its own yet; the first `burn` sets sprite and size.
    Image& tail = addFlame(object, {});
    ui::image(object.addChild("hull"), "agility/plane");
    return object.add<PlaneFigure>(PlaneFigure::Parts{.plane = plane,
                                                      .tail = tail,
                                                      .rocketTail = rocketTail,
                                                      .trailCuad = std::move(trails),
                                                      .smoke = smoke,
                                                      .sky = sky});
}

} // namespace tolvan::agility
