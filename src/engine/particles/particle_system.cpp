/*
 * Simulates and paints short-lived particles. Starting emits the burst; each animation step then
 * moves and ages the particles, drops the expired ones and emits what the rate owes. The state
 * says whether time runs and the emission flag whether new particles appear, so a stopped system
 * keeps playing until its last particle is gone. Drawing derives place, colour and size from each
 * particle's age without changing it.
 */
#include "engine/particles/particle_system.h"

#include "engine/gfx/painter.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

constexpr float prewarmStep = 0.05f;
constexpr float longestPrewarm = 30;

/// Rises from 0 to 1 over `length`.
float ramp(float at, float length) {
    return length > 0 ? clamp01(at / length) : 1;
}

} // namespace

void ParticleSystem::onCreate() {
    // The sibling index gives siblings created in the same frame different seeds even if their
    // paths match.
    random_ = Random(std::hash<std::string>()(object().path()) + object().siblingIndex() * 7919 +
                     gameTime().frame());
}

void ParticleSystem::onActivate() {
    if (settings.playOnActivation)
        play();
}

void ParticleSystem::play() {
    if (!live())
        return;
    const State before = std::exchange(state_, State::Playing);
    // After a pause, emission is left as it was. A loop that was stopped has `emitting_` false and
    // so starts afresh.
    if (before == State::Paused || (emitting_ && settings.loop))
        return;
    emitting_ = true;
    elapsed_ = owed_ = 0;
    emit(settings.burst);
    // Only from idle, as these steps would also age particles left from an earlier run.
    if (settings.prewarm && settings.loop && before == State::Idle)
        for (float time = 0; time < std::min(settings.lifetime.most, longestPrewarm); time += prewarmStep)
            advance(prewarmStep);
}

void ParticleSystem::pause() {
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void ParticleSystem::stop() {
    emitting_ = false;
    if (state_ == State::Paused)
        state_ = State::Playing;
}

void ParticleSystem::clear() {
    particles_.clear();
    emitting_ = false;
    state_ = State::Idle;
}

void ParticleSystem::animate() {
    if (state_ != State::Playing)
        return;
    advance(settings.realTime ? Time::step : gameTime().delta());
    if (!emitting_ && particles_.empty()) {
        // Set before the event, so that a listener may call play() again.
        state_ = State::Idle;
        onFinished.raise();
    }
}

void ParticleSystem::advance(float delta) {
    // Exponential decay makes the loss independent of the step length: a drag of 0.3 leaves about
    // 74% of the speed after a second.
    const float kept = std::exp(-settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + settings.gravity * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    if (emitting_)
        runEmitter(delta);
}

void ParticleSystem::runEmitter(float delta) {
    // The fraction is carried over: at a rate of 10 and 60 steps a second, each step owes about
    // 0.17, so a particle appears about every sixth step. Without a loop, the last step counts
    // only up to the duration.
    owed_ += settings.rate * (settings.loop ? delta : std::min(delta, settings.duration - elapsed_));
    emit(truncate(owed_));
    owed_ -= std::trunc(owed_);
    elapsed_ += delta;
    if (!settings.loop) {
        emitting_ = settings.rate > 0 && elapsed_ < settings.duration;
    } else if (elapsed_ >= settings.duration) {
        elapsed_ = 0;
        emit(settings.burst);
    }
}

void ParticleSystem::emit(int count) {
    // At the limit new particles are dropped, not old ones; a negative count emits none.
    count = std::min(count, settings.maxParticles - static_cast<int>(particles_.size()));
    const Rect area = settings.fillRect ? object().rect() : Rect::around({}, settings.box);
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back();
        particle.position = area.at({random_.real(0, 1), random_.real(0, 1)});
        particle.position += random_.inUnitCircle() * settings.radius;
        const Vec2 heading = Vec2::direction(drawFrom(settings.direction));
        particle.velocity = heading * drawFrom(settings.speed);
        particle.lifetime = drawFrom(settings.lifetime);
        particle.size = drawFrom(settings.size);
        particle.angle = drawFrom(settings.angle);
        particle.spin = drawFrom(settings.spin);
        particle.swayRate = drawFrom(settings.swayRate);
        particle.swayPhase = random_.real(0, 1);
        particle.color = settings.colors.empty() ? Color{} : random_.pick(settings.colors);
        particle.sprite = random_.integer(0, static_cast<int>(settings.sprites.size()));
    }
}

void ParticleSystem::draw(Painter& painter, Rect) {
    const Projection space = painter.projection();
    for (const Particle& particle : particles_)
        drawParticle(painter, space, particle);
    painter.setProjection(space);
}

void ParticleSystem::drawParticle(Painter& painter, const Projection& space, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color shade = color * particle.color * mix(Color{}, settings.endTint, life);
    shade.a *= ramp(life, settings.fadeIn) * ramp(1 - life, settings.fadeOut);

    const auto swing = [&](float age) {
        return std::sin(2 * pi * (particle.swayPhase + particle.swayRate * age));
    };
    // Subtracting the swing at birth starts each particle where it was emitted, whatever its
    // phase.
    const Vec2 place = particle.position + Vec2{settings.sway * (swing(particle.age) - swing(0)), 0};
    // Falling straight down gives 0, and moving right gives 90, which turns the sprite's top to
    // the left.
    const float heading = std::atan2(particle.velocity.x, -particle.velocity.y) * 180 / pi;
    const Vec2 turn = Vec2::direction(particle.angle + (settings.trailing ? heading : 0));
    const auto along = [&](Vec2 v) { return space.right * v.x + space.up * v.y; };
    painter.setProjection({along(turn), along({-turn.y, turn.x}), along(place) + space.origin});

    const float size = particle.size * mix(1.f, settings.endScale, life);
    // Also covers an empty sprite list, and one shortened while particles are alive.
    if (particle.sprite >= settings.sprites.size())
        return painter.sector({}, size / 2, 0, 360, shade);
    const Sprite& sprite = settings.sprites[particle.sprite];
    const Vec2 shape = sprite.size();
    // A 200 by 100 sprite at size 40 is drawn 40 by 20.
    painter.sprite(sprite, Rect::around({}, shape * (size / std::max(shape.x, shape.y))), shade);
}

} // namespace tolvan
