/*
 * Dresses a sky object as one of six weathers by stacking tinted pictures and particle areas on
 * it. `band` marks out a strip of the sky and `scatter` fills it with particles, while `overcast`
 * and `downpour` are shared by the weathers that need them. Each public function is called once on
 * a bare sky; looping particles and endless tweens then keep it moving with no further calls from
 * here. Directions are in degrees, with 0 to the right, 90 up and 270 straight down.
 */
#include "frame/level/weathers.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/level/lightning.h"

namespace tolvan::weather {
namespace {

/// A strip across the screen, between two fractions of its height.
Object& band(Object& sky, std::string name, float bottom = 0, float top = 1) {
    Object& strip = sky.addChild(std::move(name));
    // The fractions count from the bottom and may pass 1: a top of 1.15 reaches 15% of the sky's
    // height above its upper edge, so particles can begin out of sight.
    strip.anchorMin = {0, bottom};
    strip.anchorMax = {1, top};
    return strip;
}

/// Keeps an area filled with particles.
void scatter(Object& area, ParticleSettings settings) {
    // These three override whatever the caller set. Prewarming makes the area look as if it had
    // been running for a while, so a sky doesn't start out empty.
    settings.loop = settings.prewarm = settings.fillRect = true;
    area.add<ParticleSystem>(std::move(settings));
}

void overcast(Object& sky, float gloom) {
    // `gloom` is the opacity of the cloud cover, from 0 for none to 1 for full.
    band(sky, "overcast").add<Image>("weather/overcast", theme::white.withAlpha(gloom));
}

void downpour(Object& sky, float dropsPerSecond, float direction) {
    // A drop falls between 1200 × 0.35 = 420 and 1600 × 0.5 = 800 units before it ends. The strip
    // therefore stops short of the ground, at 0.2, and leaves the lowest part to the splashes.
    scatter(band(sky, "drops", 0.2f, 1.15f),
            {.sprites = {"weather/raindrop"},
             .colors = {Color::hex(0xE4F4FF, 0.85f), Color::hex(0xBFE2FF, 0.55f)},
             .rate = dropsPerSecond,
             .lifetime = {0.35f, 0.5f},
             .speed = {1200, 1600},
             .direction = direction,
             .trailing = true,
             .size = {56, 100},
             .fadeIn = 0.2f});
    // At 16 a second and 0.4 seconds each, about six splashes show at once. Each grows to 2.2
    // times its size, so one of 40 ends at 88.
    scatter(band(sky, "splashes", 0, 0.12f), {.sprites = {"weather/splash"},
                                              .colors = {theme::white.withAlpha(0.7f)},
                                              .rate = 16,
                                              .lifetime = 0.4f,
                                              .size = {24, 40},
                                              .endScale = 2.2f,
                                              .fadeOut = 0.7f});
}

void stormClouds(Object& sky) {
    constexpr int count = 6;
    for (int i = 0; i < count; ++i) {
        // Odd clouds hang 60 lower and keep their full brightness, while even ones are shaded to
        // 0.85, which gives two rows.
        const bool low = i % 2 == 1;
        Object& cloud =
            sky.addChild("cloud").anchored({i / (count - 1.f), 1}).at(-30, low ? -90 : -30).scaled(1.3f);
        ui::image(cloud, "weather/storm_cloud", theme::white.shaded(low ? 1 : 0.85f));
        // Each cloud swings from -30 to 30 and back. The first takes 5 seconds one way and the
        // last 10, so they don't drift in step.
        tween::moveX(cloud, 30, 5.f + i, {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
    }
}

} // namespace

void rain(Object& sky) {
    overcast(sky, 0.7f);
    // 262 is 8 degrees short of straight down, a slight lean to the left.
    downpour(sky, 260, 262);
}

void lightning(Object& sky) {
    overcast(sky, 1);
    // The glare and the bolt are built in a clear colour, so neither shows until its colour
    // changes. Both must exist before `Lightning` is added, since it takes them by reference.
    Image& glare = ui::box(band(sky, "glare"), theme::clear, 0);
    Image& bolt =
        ui::image(sky.addChild("bolt").pivoted(anchor::top).at(0, -100), "weather/bolt", theme::clear);
    sky.add<Lightning>(bolt, glare);
    // Half as many drops as in plain rain, but leaning twice as far, 16 degrees.
    downpour(sky, 130, 254);
    stormClouds(sky);
}

void mist(Object& sky) {
    ui::box(band(sky, "veil"), theme::white.withAlpha(0.14f), 0);
    // The banks drift right, so the strip is moved 200 to the left to keep that side filled. With
    // 0.9 a second living about 12 seconds, some eleven large banks overlap at a time.
    scatter(band(sky, "banks", 0.12f, 0.62f).at(-200, 0), {.sprites = {"weather/mist"},
                                                           .colors = {theme::white.withAlpha(0.55f)},
                                                           .rate = 0.9f,
                                                           .lifetime = {10, 14},
                                                           .speed = {20, 50},
                                                           .direction = 0,
                                                           .size = {800, 1200},
                                                           .fadeIn = 0.35f,
                                                           .fadeOut = 0.35f});
}

void snow(Object& sky) {
    overcast(sky, 0.35f);
    // Depth comes from two sheets: about 24 × 5 = 120 small, slow flakes far off, and about 4 × 6
    // = 24 larger, faster ones that also spin nearer by.
    scatter(band(sky, "far", 0.1f, 1.15f), {.sprites = {"weather/snow"},
                                            .rate = 24,
                                            .lifetime = {4, 6},
                                            .speed = {60, 120},
                                            .direction = {255, 275},
                                            .sway = 16,
                                            .swayRate = {0.2f, 0.4f},
                                            .size = {12, 26},
                                            .fadeIn = 0.15f});
    scatter(band(sky, "near", 0.3f, 1.2f), {.sprites = {"weather/snowflake"},
                                            .rate = 4,
                                            .lifetime = {5, 7},
                                            .speed = {130, 190},
                                            .direction = {255, 275},
                                            .sway = 36,
                                            .swayRate = {0.15f, 0.3f},
                                            .spin = {-50, 50},
                                            .size = {36, 62},
                                            .fadeIn = 0.15f});
}

void leaves(Object& sky) {
    // Leaves blow down and to the right, at 275 to 300 degrees, so the strip starts 150 further
    // left.
    scatter(band(sky, "falling", 0.35f, 1.2f).at(-150, 0),
            {.sprites = {"weather/leaf"},
             .colors = {theme::gold, Color::hex(0xF58A35), Color::hex(0xE5584A), Color::hex(0xB8DC58)},
             .rate = 5,
             .lifetime = {5, 7},
             .speed = {140, 220},
             .direction = {275, 300},
             .sway = 60,
             .swayRate = {0.2f, 0.45f},
             .angle = {0, 360},
             .spin = {-120, 120},
             .size = {42, 72},
             .fadeIn = 0.1f,
             .fadeOut = 0.15f});
}

void fire(Object& sky) {
    Image& glow = band(sky, "glow", 0, 0.45f).add<Image>("weather/fire_glow");
    // The glow swings between its starting opacity and 0.7, taking 1.3 seconds each way.
    tween::fade(glow, 0.7f, 1.3f, {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
    // A strip of no height makes the flames start along one line, 10 below the bottom edge, which
    // hides their feet.
    scatter(band(sky, "flames", 0, 0).at(0, -10), {.sprites = {"weather/flame"},
                                                   .rate = 30,
                                                   .lifetime = {0.9f, 1.4f},
                                                   .speed = {50, 110},
                                                   .direction = {85, 95},
                                                   .sway = 8,
                                                   .angle = {-8, 8},
                                                   .size = {150, 270},
                                                   .endScale = 0.45f,
                                                   .fadeIn = 0.2f});
    // Embers live longer and fly faster than flames, rising from 120 × 3 = 360 up to 300 × 5 =
    // 1500 units.
    scatter(band(sky, "embers", 0, 0.25f), {.sprites = {"weather/ember"},
                                            .rate = 16,
                                            .lifetime = {3, 5},
                                            .speed = {120, 300},
                                            .direction = {75, 100},
                                            .sway = 30,
                                            .size = {28, 60},
                                            .endScale = 0.4f,
                                            .fadeIn = 0.1f});
}

} // namespace tolvan::weather
