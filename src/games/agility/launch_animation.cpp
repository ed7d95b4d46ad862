/*
 * Runs the take-off between the press on Play and the first question. The button's handler
 * activates the plane and the pad, and the pad's `launch` task then steps through the flames, the
 * climb and the sinking of the pad. It ends by showing the quiz and switching its own object off.
 * Meanwhile `update` swells the smoke.
 */
#include "games/agility/launch_animation.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "games/agility/agility_game_manager.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::agility {

void PlayButtonScript::ActiveGamePlay() {
    SoundManager::Instance->_PlayOneShotClip(game_.m_gamestartClip);
    airplane_->setActive(true);
    launchPad->setActive(true);
}

LaunchAnimation::LaunchAnimation(Parts parts)
    : state_(parts.state), airplane(parts.airplane), figure_(parts.figure), backdrop_(parts.backdrop),
      GamePlayScreen(parts.GamePlayScreen), smokeImages(std::move(parts.smokeImages)),
      tailLitTime(parts.tailLitTime), cameraHeight_(parts.cameraHeight) {}

Task LaunchAnimation::launch() {
    constexpr float sinkAfter = 1, endAfter = 2;
    const double startTmie = gameTime().now();
    co_await seconds(tailLitTime);
    figure_->burn(PlaneFigure::Fire::Cruise);

    co_await seconds(tailLitTime);
    figure_->burn(PlaneFigure::Fire::LiftOff);
    state_.liftOff();
    airplane->StartMovement();
    backdrop_->ascend();

    // Subtracts the two waits above, so sinking starts about 1 s after the launch: 1 - 2 * 0.2 =
    // 0.6 s. A `tailLitTime` above 0.5 would make this wait negative.
    co_await seconds(sinkAfter - 2 * tailLitTime);
    while (gameTime().now() - startTmie <= endAfter) {
        object().position.y -= 0.08f;
        moveCamera();
        co_await nextFrame();
    }
    airplane->PlaneSetupOnGameStart();
    state_.startFlight();
    GamePlayScreen->setActive(true);
    object().setActive(false);
}

void LaunchAnimation::moveCamera() {
    float& height = scene().camera().object().position.y;
    // Climbs 2 units a second and stops at the limit; a rise of 0.85 takes about 0.43 s.
    height = std::min(height + 2 * gameTime().delta(), cameraHeight_);
}

void LaunchAnimation::update() {
    // Draws a new random rate at each call, so puffs grow unevenly, in width as well as height.
    const auto growth = [] { return rng().real(0, 2) * gameTime().delta(); };
    for (Object& puff : smokeImages) {
        puff.scale.x += growth();
        if (puff.scale.y <= 0.5f)
            puff.scale.y += growth();
        else
            puff.setWorldPosition(puff.worldPosition() - Vec3{0, 0.01f});
    }
}

} // namespace tolvan::agility
