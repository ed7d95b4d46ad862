/*
 * Moves the freed fish, the school and the decorative fish. Each swims by a fixed step per frame,
 * not scaled by elapsed time, and skips that step while `stillness_` holds the fish. A freed fish
 * is driven by activation: `freeAt` places it, `onActivate` starts the jump, and passing the far
 * border hides it again.
 */
#include "games/tapping/fish.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <cmath>

namespace tolvan::tapping {

FishMove::FishMove(const Stillness& stillness) : stillness_(stillness) {}

void FishMove::freeAt(Vec2 place) {
    // There may be more right answers than fish, so this one may still be on its way.
    object().setActive(false);
    // The sign points across the screen: freed at x = 80, the fish gets -80 and swims left, after
    // a jump outward to 180.
    Direction = -place.x;
    object().at(place).scaled(1).rotation = Quat::around({0, 1, 0}, place.x > 0 ? 180 : 0);
    object().setActive(true);
}

void FishMove::onActivate() {
    listen(object().get<Collider>().onTriggerEnd, &FishMove::onAreaLeft);
    start(jumpOut());
}

Task FishMove::jumpOut() {
    const Vec2 FishPos = object().position.xy();
    tween::scale(object(), 1.2f, 0.2f);
    tween::move(object(), FishPos + Vec2{FishPos.x > 0 ? 100.f : -100.f, 0}, 0.2f);
    co_await realSeconds(0.2f);
    StartMove = true;
}

void FishMove::update() {
    if (StartMove && !stillness_->holdsFish())
        object().position.x += Direction > 0 ? Speed : -Speed;
}

// The near border is ignored, because the outward jump may carry the fish over it.
void FishMove::onAreaLeft(const Contact& area) {
    if (area.name == (Direction > 0 ? "RightBorder" : "LeftBorder"))
        object().setActive(false);
}

LastFishiesAnimation::LastFishiesAnimation(const Stillness& stillness) : stillness_(stillness) {}

void LastFishiesAnimation::cross() {
    object().at(-1000, 0).setActive(true);
}

void LastFishiesAnimation::update() {
    if (!stillness_->holdsFish())
        object().setWorldPosition(object().worldPosition() + Vec3{Speed, 0});
}

fishMovement::fishMovement(const Stillness& stillness, float direction)
    : stillness_(stillness), Direction(direction) {}

void fishMovement::onStart() {
    const float sign = Direction < 0 ? -1 : 1;
    phase_ = object().worldPosition().x;
    speed = sign * rng().real(0.1f, 0.3f);
    Multyplay = sign * rng().real(0.5f, 1);
}

// The wave's slope never exceeds the phase's, so x moves one way, in spurts. `speed` and
// `Multyplay` share a sign, which makes that way left for either direction. A full turn of the
// phase at a factor of 0.5 covers about 3.14 units.
Vec2 fishMovement::offset() const {
    const float wave = Direction < 0 ? std::cos(phase_) : std::sin(phase_);
    return {(wave - phase_) * Multyplay, wave * Direction};
}

void fishMovement::update() {
    if (stillness_->holdsFish())
        return;
    const Vec2 before = offset();
    phase_ += speed;
    // Adding the change in offset, not the offset itself, keeps the place where the fish was put
    // and lets it wrap round.
    object().setWorldPosition(object().worldPosition() + Vec3(offset() - before));

    const float outOfSight = object().parent()->size().x / 2 + object().size().x;
    if (object().position.x < -outOfSight)
        object().position.x = outOfSight;
}

} // namespace tolvan::tapping
