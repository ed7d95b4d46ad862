#pragma once

#include "engine/base/color.h"
#include "engine/gfx/sprite.h"

#include <vector>

namespace tolvan {

/// A number drawn anew for each particle: `{2, 5}`, or just `3`.
struct Spread {
    constexpr Spread(float value = 0) : least(value), most(value) {}
    constexpr Spread(float least, float most) : least(least), most(most) {}

    float least;
    float most;
};

/// What an effect looks like. Lengths are in the object's own units (the defaults suit a canvas), times in
/// seconds, and angles in degrees anticlockwise from +x. Name the fields that matter, in this order:
///
///     object.add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"}, .burst = 20, .speed = {200,
///     600}});
struct ParticleSettings {
    /// Each particle takes one at random. With none they are discs.
    std::vector<Sprite> sprites{};
    /// Each particle takes one at random. With none they keep the sprite's own colours.
    std::vector<Color> colors{};

    /// How many appear at once at the start, and again with each loop.
    int burst = 0;
    /// How many appear in each second of the duration.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// Starts a loop as if it had been running for a while.
    bool prewarm = false;
    bool playOnActivation = true;
    /// Goes on while the time scale is 0.
    bool realTime = false;
    int maxParticles = 500;

    /// They appear anywhere in a box of this size, or within this radius, round the object's pivot.
    Vec2 box{};
    float radius = 0;
    /// They appear anywhere in the object's rectangle.
    bool fillRect = false;

    Spread lifetime = 1;
    Spread speed = 0;
    Spread direction{0, 360};
    Vec2 gravity{};
    /// About the share of its speed that a particle loses in a second.
    float drag = 0;
    /// How far they swing from side to side, and how many times a second.
    float sway = 0;
    Spread swayRate{0.3f, 0.7f};

    Spread angle = 0;
    /// Degrees a second.
    Spread spin = 0;
    /// Turns the sprite's top away from where it is going, like a raindrop's.
    bool trailing = false;

    /// The longer side.
    Spread size = 40;
    /// The size at the end of a life, as a factor.
    float endScale = 1;
    /// What the colour is multiplied by at the end of a life.
    Color endTint{};
    /// The shares of a life that appearing and vanishing take.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

} // namespace tolvan
