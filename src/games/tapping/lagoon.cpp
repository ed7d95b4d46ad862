/*
 * Dresses objects that the caller hands over with pictures, endless tweens and particle effects,
 * and keeps no state of its own. The functions add children or components, so a second call on the
 * same object would dress it twice. The swaying parts share one helper that swings an object about
 * its rest angle. Where a Text or an Object is returned, the caller keeps it to fill, place or
 * animate later.
 */
#include "games/tapping/lagoon.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "games/tapping/fish.h"

#include <array>

namespace tolvan::tapping {
namespace {

// The turn starts at -degrees and reaches +degrees in half the period, and the yoyo takes the
// other half to bring it back. With 4 degrees and a period of 4.6, a plant swings from -4 to 4 in
// 2.3 s and returns in 2.3 s.
void sway(Object& object, float degrees, float period) {
    tween::rotate(object.turned(-degrees), degrees, period / 2,
                  {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
}

void addWeed(Object& bed) {
    struct Plant {
        float x, scale, period;
    };
    for (const Plant plant : {Plant{-660, 1.f, 4.6f},
                              {-490, 1.f, 3.8f},
                              {-350, 0.7f, 3.1f},
                              {330, 0.8f, 3.4f},
                              {500, 1.f, 4.2f}}) {
        Object& weed = bed.addChild("weed").anchored(anchor::bottom).pivoted(anchor::bottom).at(plant.x, 150);
        ui::image(weed.scaled(plant.scale), "tapping/weed");
        sway(weed, 4, plant.period);
    }
}

void addSurface(Object& water) {
    Object& surface = water.addChild("surface").spanning(1, 80).at(0, 20);
    Image& waves = surface.add<Image>("tapping/surface");
    waves.fit = Image::Fit::Tile;
    // Each loop jumps from offset 1 back to 0. On a tiled image a shift by one whole tile looks
    // like no shift, so the restart does not show, and linear easing keeps the speed even across
    // it.
    tween::to(surface, waves.textureOffset.x, 1, 7, {.ease = Ease::Linear, .loops = tween::forever});
}

} // namespace

void dressAsLagoon(Object& water) {
    water.add<Image>("tapping/water");
    addSurface(water);
    addWeed(water);
    ui::image(water.addChild("sea bed").anchored(anchor::bottom).pivoted(anchor::bottom), "tapping/seabed");
}

void addDistantFish(Object& water, const Stillness& stillness) {
    struct Swimmer {
        float x, depth, wave;
    };
    for (const Swimmer swimmer :
         {Swimmer{380, 0.85f, 0.4f}, {-400, 0.7f, -0.3f}, {440, 0.52f, -0.4f}, {-300, 0.42f, 0.3f}}) {
        Object& fish = water.addChild("distant fish").anchored({0.5f, swimmer.depth}).at(swimmer.x, 0);
        ui::image(fish, "tapping/minnow", theme::sky.withAlpha(0.55f));
        // The negative x scale mirrors the minnow, so it faces the other way from those in the
        // school.
        fish.scale = {-0.8f, 0.8f, 1};
        fish.add<fishMovement>(stillness, swimmer.wave);
    }
}

void dressAsSchool(Object& school) {
    constexpr std::array colors{theme::gold, theme::coral, theme::mint, theme::lilac};
    constexpr std::array abreast{1, 2, 3, 4, 5, 4, 3};
    int count = 0;
    for (int rank = 0; rank < std::ssize(abreast); ++rank) {
        for (int place = 0; place < abreast[rank]; ++place, ++count) {
            // The running count scatters the fish without random numbers, so the school has the
            // same shape on each run. Fish 1 strays by 37 - 25 = 12 in x and 23 - 20 = 3 in y.
            const Vec2 stray{count * 37 % 50 - 25.f, count * 23 % 40 - 20.f};
            // Each rank lies 115 behind the one before and is centred on y 0: two abreast stand at
            // -65 and 65, three at -130, 0 and 130.
            const Vec2 station{220 - rank * 115.f, (place - (abreast[rank] - 1) / 2.f) * 130};
            Object& fish = school.addChild("fish").at(station + stray);
            ui::image(fish, "tapping/minnow", colors[count % colors.size()]);
            sway(fish, 9, 0.5f + count % 5 * 0.06f);
        }
    }
}

void dressAsFish(Object& fish, int kind) {
    constexpr std::array<const char*, kindsOfFish> kinds{"tapping/clownfish", "tapping/angelfish",
                                                         "tapping/rosefish"};
    // The sway turns this child and leaves the rotation of the fish itself free for whatever moves
    // it.
    Object& body = fish.addChild("body");
    // The fish takes the size of its picture, which a collider added afterwards can use. Kind 4
    // gives 4 % 3 = 1, the angelfish; a negative kind would make at() throw.
    fish.sized(ui::image(body, kinds.at(kind % kindsOfFish)).object().size());
    sway(body, 6, 0.3f);
}

void addDriftingDroplets(Object& object) {
    object.add<ParticleSystem>(ParticleSettings{.sprites = {"tapping/droplet"},
                                                .rate = 6,
                                                .loop = true,
                                                .prewarm = true,
                                                .fillRect = true,
                                                .lifetime = {2, 3},
                                                .speed = {40, 90},
                                                .direction = 90,
                                                .sway = 12,
                                                .size = {18, 44},
                                                .fadeIn = 0.2f});
}

void addRushOfDroplets(Object& object) {
    // One burst without a loop: the last droplet is gone after 0.95 s, within the second that the
    // card's dissolve() leaves this object active.
    object.add<ParticleSystem>(ParticleSettings{.sprites = {"tapping/droplet"},
                                                .burst = 60,
                                                .fillRect = true,
                                                .lifetime = {0.6f, 0.95f},
                                                .speed = {200, 420},
                                                .direction = {75, 105},
                                                .size = {22, 48},
                                                .fadeIn = 0.1f});
}

Object& buildSplash(Object& parent) {
    Object& splash = parent.addChild("splash");
    splash.add<ParticleSystem>(ParticleSettings{.sprites = {"tapping/droplet"},
                                                .burst = 22,
                                                .radius = 110,
                                                .lifetime = {0.5f, 0.95f},
                                                .speed = {250, 650},
                                                .gravity = {0, 500},
                                                .drag = 3,
                                                .size = {20, 48}});
    return splash;
}

Text& dressAsClam(Object& clam, std::string question) {
    ui::image(clam, "tapping/clam");
    Object& pearl = clam.addChild("pearl").at(0, -240);
    ui::image(pearl, "tapping/pearl");
    tween::scale(pearl, 0.9f, 0.6f, {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
    return ui::label(clam.addChild("question").at(0, 80).sized(620, 320), std::move(question),
                     ui::maths(76, true));
}

Text& addAnswer(Object& bubble, std::string answer) {
    TextStyle style = ui::maths(88, true);
    // The answer stays on one line, whatever its length.
    style.wrap = false;
    style.outline = 6;
    style.outlineColor = theme::white;
    return ui::label(bubble.addChild("answer").at(0, 10).sized(236, 170), std::move(answer), style);
}

} // namespace tolvan::tapping
