/*
 * Prepares two effects in advance and sets them off later: bursts of stars, and a target that
 * springs up when the level is won. addCelebration builds the bursts and the target inactive, so
 * nothing shows until ActiveParticleEffect or GameWinEffect activates them. A burst switches
 * itself off when it has played, which leaves it ready for the next bullseye.
 */
#include "games/estimation/celebration.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"
#include "services/layers.h"
#include "services/sound_manager.h"

namespace tolvan::estimation {
namespace {

Object& addBurst(Object& parent) {
    Object& burst = parent.addChild("burst").onLayer(layer::effects).inactive();
    ParticleSystem& stars = burst.add<ParticleSystem>(
        ParticleSettings{.sprites = {"ui/sparkle"},
                         .colors = {theme::gold, theme::coral, theme::white, theme::sky},
                         .burst = 36,
                         .duration = 0.1f,
                         .lifetime = {0.7f, 1.1f},
                         .speed = {300, 800},
                         .gravity = {0, -400},
                         .drag = 2.5f,
                         .spin = {-200, 200},
                         .size = {40, 80},
                         .endScale = 0.3f});
    // Going inactive again is what lets a later setActive(true) start the burst afresh.
    stars.onFinished.add(burst, [&burst] { burst.setActive(false); });
    return burst;
}

} // namespace

Task Celebration::ActiveParticleEffect() {
    const Object& canvas = scene().canvas();
    // The rectangle's far corner in world units is the upper limit for both random coordinates,
    // which start from 0.
    const Vec3 m_stageDimensions = canvas.worldMatrix().point(canvas.rect().max);
    for (Object& burst : bursts) {
        const float x = rng().real(0, m_stageDimensions.x - 0.8f);
        burst.setWorldPosition({x, rng().real(0, m_stageDimensions.y)});
    }
    // The bursts are placed while still inactive, and appear together after this second.
    co_await realSeconds(1);
    for (Object& burst : bursts)
        burst.setActive(true);
}

void Celebration::GameWinEffect() {
    SoundManager::Instance->_PlayOneShotClip(AudioClip("game/complete"));
    m_Container->setActive(false);
    m_MainGo->setActive(true);
    // The target was built at scale 0, so this grows it from nothing, and OutBack carries it a
    // little past 1 before it settles.
    tween::scale(m_MainGo, 1, 1, {.ease = Ease::OutBack});
    tween::rotate(m_Circle_1, 360, 2);
    tween::rotate(m_circle_2, -360, 2);
}

Celebration& addCelebration(Object& object) {
    Celebration& celebration = object.add<Celebration>();
    celebration.bursts = {addBurst(object), addBurst(object)};
    Object& target = object.addChild("target").scaled(0).inactive();
    celebration.m_MainGo = target;
    celebration.m_Circle_1 = ui::image(target.addChild("stars"), "estimation/star_ring").object();
    celebration.m_circle_2 = ui::image(target.addChild("rosette"), "estimation/rosette").object();
    ui::image(target.addChild("face"), "estimation/target");
    ui::image(target.addChild("arrow").pivoted(anchor::left).turned(35), "estimation/arrow");
    return celebration;
}

} // namespace tolvan::estimation
