/*
 * Plays the landing as one clip when the zone becomes active, then shows the parked plane and the
 * win page. buildLandingZone() sets up the pictures and the clip first and adds the checker last,
 * which finds the clip on its own object.
 */
#include "games/agility/animation_checker.h"

#include "engine/tween/animation.h"
#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"
#include "games/agility/agility_game_manager.h"
#include "games/agility/plane_figure.h"
#include "services/sound_manager.h"

namespace tolvan::agility {

void AnimationChecker::onActivate() {
    SoundManager::Instance->_PlayOneShotClip(game_.m_landingClip);
    object().get<Animation>().play();
}

void AnimationChecker::update() {
    if (object().get<Animation>().playing())
        return;
    // Switching itself off makes the handover happen once, not on each later frame.
    setEnabled(false);
    plane->setActive(true);
    EndGame->setActive(true);
}

Object& addPad(Object& parent) {
    return ui::image(parent.addChild("pad").at(0, 26), "agility/pad").object();
}

AnimationChecker& buildLandingZone(Object& zone, const AnimationChecker::Parts& parts) {
    constexpr float touchdown = 0.6f;
    Image& pad = addPad(zone).get<Image>();
    Object& plane = zone.addChild("landing plane");
    Object& flame = addFlame(plane, "agility/flame").object();
    ui::image(plane.addChild("hull"), "agility/plane");
    Object& cheer = zone.addChild("confetti").inactive();
    cheer.add<ParticleSystem>(confetti());

    // Position and tilt all reach 0 at 0.6, which puts the plane on the pad's origin. The flame
    // goes out just before, at 0.54, and the confetti starts at 0.6.
    const auto pose = [&](Object&, float moment) {
        pad.color.a = curve(moment, {{0, 0}, {0.2f, 1}});
        plane.at(curve(moment, {{0, -200}, {0.3f, 90}, {touchdown, 0}}),
                 curve(moment, {{0, 1500}, {touchdown, 0}}, Ease::OutQuad));
        plane.turned(curve(moment, {{0, -12}, {0.35f, 8}, {touchdown, 0}}));
        flame.setActive(moment < touchdown - 0.06f);
        cheer.setActive(moment >= touchdown);
    };
    zone.add<Animation>().add({"land", 2.9f, pose});
    return zone.add<AnimationChecker>(parts);
}

} // namespace tolvan::agility
