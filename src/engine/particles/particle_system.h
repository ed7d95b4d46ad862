#pragma once

#include "engine/base/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/ui/graphic.h"

#include <span>

namespace tolvan {

/// In the units of its system's object, with which it moves.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float swayRate = 0;
    float swayPhase = 0;
    Color color;
    std::size_t sprite = 0;

    float remainingLifetime() const { return lifetime - age; }
};

/// Emits, moves and draws particles. It has a random stream of its own, so that decoration never changes
/// a game's draws. Deactivation clears it.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;
    /// Raised when emission is over and the last particle has gone.
    Event<> onFinished;

    /// Goes on after a pause; otherwise starts emitting from the beginning, unless a loop is running
    /// already. Does nothing on an inactive object.
    void play();
    /// Holds the particles where they are.
    void pause();
    /// Ends the emission; the particles live out their lives.
    void stop();
    /// Ends the emission and removes the particles, without `onFinished`.
    void clear();
    /// Not paused, and emitting or with particles left.
    bool isPlaying() const { return state_ == State::Playing; }

    std::span<Particle> particles() { return particles_; }

    void draw(Painter& painter, Rect rect) override;

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override { clear(); }
    void animate() override;

private:
    enum class State { Idle, Playing, Paused };

    void advance(float delta);
    void runEmitter(float delta);
    void emit(int count);
    float drawFrom(Spread spread) { return random_.real(spread.least, spread.most); }
    void drawParticle(Painter& painter, const Projection& space, const Particle& particle) const;

    std::vector<Particle> particles_;
    Random random_{0};
    State state_ = State::Idle;
    bool emitting_ = false;
    /// The time within the duration, and the fraction of a particle that the rate still owes.
    float elapsed_ = 0;
    float owed_ = 0;
};

} // namespace tolvan
