/*
 * Ready-made decorations: two endless tweens that start at once on the object passed in, and two
 * sets of particle settings that the caller gives to a particle system of its own.
 */
#include "frame/effects/flourishes.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

namespace tolvan {

void addRays(Object& object, Color color) {
    ui::image(object, "ui/rays", color);
    // Linear easing keeps the speed even, so there is no pause where one full turn ends and the
    // next begins.
    tween::rotateBy(object, -360, 30, {.ease = Ease::Linear, .loops = tween::forever});
}

void bob(Object& object, float height) {
    // The goal is worked out from the position at the time of the call, so place the object first.
    // With yoyo it swings between that height and `height` above it.
    tween::moveY(object, object.position.y + height, 0.8f,
                 {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
}

ParticleSettings confetti() {
    return {.sprites = {"ui/confetti"},
            .colors = {theme::gold, theme::coral, theme::sky, theme::leaf, theme::lilac},
            .burst = 70,
            .duration = 0.1f,
            .lifetime = {1.6f, 2.6f},
            .speed = {500, 1700},
            .direction = {20, 160},
            .gravity = {0, -1300},
            .drag = 1.6f,
            .angle = {0, 360},
            .spin = {-400, 400},
            .size = {28, 48}};
}

ParticleSettings sparkles() {
    return {.sprites = {"ui/sparkle"},
            .colors = {theme::gold, theme::white},
            .burst = 16,
            .duration = 0.1f,
            .lifetime = {0.4f, 0.8f},
            .speed = {300, 800},
            .drag = 3,
            .spin = {-200, 200},
            .size = {36, 70},
            .endScale = 0.3f};
}

} // namespace tolvan
