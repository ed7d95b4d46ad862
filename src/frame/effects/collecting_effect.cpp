/*
 * Restarts a burst of coins at a given place and draws the particles to the score while they live.
 * The builder puts the particle system and its attractor on one inactive child, and the component
 * on the root switches that child off and on.
 */
#include "frame/effects/collecting_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "services/layers.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

// Both the longest life of a coin and the wait before the sound, so the chime stays in step with
// the last coins when this is changed.
constexpr float flightSeconds = 1.5f;

} // namespace

void CollectingEffect::_Activateeffect(Vec3 pos) {
    _ActivateeffectWithXandY({0, pos.y});
    callAfter(flightSeconds, [this] { PlayCollectingSound(); });
}

void CollectingEffect::_ActivateeffectWithXandY(Vec3 pos) {
    // Switched off first, so that a burst still active from the last call is activated afresh. It
    // is moved in between, while inactive, and keeps the root's depth.
    m_particleeffect->setActive(false);
    m_particleeffect->setWorldPosition({pos.x, pos.y, object().worldPosition().z});
    m_particleeffect->setActive(true);
}

void CollectingEffect::PlayCollectingSound() {
    SoundManager::Instance->_PlaySingleClip(SoundManager::Instance->m_CollectingEffect, 0);
}

void ParticleAttractor::update() {
    // The target is brought into the particle system's own space, because it is mixed with the
    // particles' local positions.
    const Vec2 target = object().worldMatrix().unmap(_attractorTransform->worldPosition()).xy();
    // Each frame covers delta / remaining life of the way that is left. With a delta of 0.02 s and
    // 0.1 s to live that is a fifth; with 0.02 s or less to live the share is clamped to 1 and the
    // coin lands exactly.
    for (Particle& particle : object().get<ParticleSystem>().particles())
        particle.position =
            mix(particle.position, target, clamp01(gameTime().delta() / particle.remainingLifetime()));
}

Object& buildCollectingEffect(Object& canvas, Object& score) {
    Object& root = canvas.addChild("collecting effect").onLayer(layer::effects);
    Object& burst = root.addChild("burst").inactive();
    burst.add<ParticleSystem>(ParticleSettings{.sprites = {"ui/coin"},
                                               .burst = 9,
                                               .duration = 0.1f,
                                               .lifetime = {flightSeconds * 0.65f, flightSeconds},
                                               .speed = {900, 1500},
                                               .drag = 4,
                                               .size = {48, 64},
                                               .fadeOut = 0.08f});
    burst.add<ParticleAttractor>(ParticleAttractor::Parts{._attractorTransform = score});
    root.add<CollectingEffect>(CollectingEffect::Parts{.m_particleeffect = burst});
    return root;
}

} // namespace tolvan
