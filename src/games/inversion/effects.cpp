/*
 * Builds two kinds of visuals: brief effects that remove themselves, and the snow scenery that is
 * built once and switched on and off by its root object. Most brief effects become siblings of the
 * balloon, so they play on after it is destroyed. The cross is the exception: it is a child, so it
 * follows a balloon that stays in the sky.
 */
#include "games/inversion/effects.h"

#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"
#include "services/layers.h"

namespace tolvan::inversion {
namespace {

// Copies the balloon's anchor and position at this moment; the effect does not follow it
// afterwards. The life of 1.2 s has to outlast what callers put on it, the longest being shreds
// that live up to 1 s.
Object& addEffect(const BalloonModal& balloon, std::string name) {
    const Object& at = balloon.object();
    Object& effect = at.parent()->addChild(std::move(name)).anchored(at.anchorMin).at(at.position.xy());
    effect.onLayer(layer::effects).add<DestroyEffect>(1.2f);
    return effect;
}

// Starts at scale 0 and springs to full size. The mark is gone after `stay` + 0.25 s, which must
// fit within its object's life: 0.8 of 1.2 s for the tick, 1.55 of 1.6 s for the cross.
void popIn(Object& mark, Sprite sprite, float size, float stay) {
    Image& image = ui::image(mark.sized(size, size).scaled(0), std::move(sprite));
    tween::scale(mark, 1, 0.3f, {.ease = Ease::OutBack});
    tween::fade(image, 0, 0.25f, {.delay = stay});
}

} // namespace

void showPop(const BalloonModal& balloon) {
    Object& effect = addEffect(balloon, "pop");
    Object& flash = effect.addChild("flash").sized(balloon.object().size()).scaled(0.6f);
    tween::fade(ui::image(flash, "inversion/burst"), 0, 0.2f, {.delay = 0.12f});
    tween::scale(flash, 1.25f, 0.25f);

    // The shreds take the colours of the balloon's side, and their spread follows its width: a
    // balloon of 240 scatters them from a radius of 80.
    const bool blue = balloon.deal.side == Blue;
    effect.add<ParticleSystem>(
        ParticleSettings{.sprites = {"inversion/shred"},
                         .colors = {blue ? theme::blue : theme::green, blue ? theme::sky : theme::leaf},
                         .burst = 14,
                         .radius = balloon.size() / 3,
                         .lifetime = {0.6f, 1},
                         .speed = {350, 800},
                         .gravity = {0, -1300},
                         .drag = 3,
                         .angle = {0, 360},
                         .spin = {-500, 500},
                         .size = {30, 48}});
}

void showRight(const BalloonModal& balloon) {
    popIn(addEffect(balloon, "right"), "ui/right", 120, 0.55f);
}

void showWrong(BalloonModal& balloon) {
    Object& mark = balloon.object().addChild("wrong").anchored({0.5f, 0.97f}).onLayer(layer::effects);
    mark.add<DestroyEffect>(1.6f);
    popIn(mark, "ui/wrong", 92, 1.3f);
}

// Scales a ring of 200 units: outwards it grows from 100 to 680, inwards it closes from 800 to 40.
void showWave(const BalloonModal& balloon, bool outwards) {
    Object& wave = addEffect(balloon, "wave").sized(200, 200).scaled(outwards ? 0.5f : 4);
    Image& ring = ui::image(wave, "ui/ring", outwards ? theme::coral : theme::lilac);
    tween::scale(wave, outwards ? 3.4f : 0.2f, 0.45f);
    tween::fade(ring, 0, 0.45f, {.ease = Ease::InQuad});
}

Object& buildSnow(Object& stage, float ledge) {
    // Behind the balloons, whose words must stay readable.
    Object& snow = stage.addChild("snow").stretched().onLayer(layer::canvas - 1).inactive();
    // Prewarmed, so that the sky is already full of flakes when the object is switched on.
    snow.add<ParticleSystem>(ParticleSettings{.sprites = {"weather/snowflake", "weather/snow"},
                                              .rate = 22,
                                              .loop = true,
                                              .prewarm = true,
                                              .fillRect = true,
                                              .lifetime = {2.5f, 3.5f},
                                              .speed = {70, 150},
                                              .direction = {255, 285},
                                              .sway = 24,
                                              .spin = {-60, 60},
                                              .size = {24, 56},
                                              .fadeIn = 0.2f});
    // A child of the snow, so both appear and vanish together, yet on a higher layer than the
    // flakes. The top pivot makes the icicles hang down from the ledge.
    Object& icicles = snow.addChild("icicles").spanning(1, 160).pivoted(anchor::top).at(0, ledge);
    icicles.onLayer(layer::canvas).add<Image>("inversion/icicles").fit = Image::Fit::Tile;
    return snow;
}

Text& addThawCountdown(Object& snow, float ledge) {
    // Above the thorns' tips, where it can hide no balloon.
    Object& pill = snow.addChild("thaw").anchored(anchor::top).at(0, ledge - 54).sized(220, 92);
    // The left inset of 92 for the text clears the badge, which spans 8 to 88.
    ui::box(pill.onLayer(layer::canvas + 1), theme::night, 46);
    ui::image(pill.addChild("badge").anchored(anchor::left).at(48, 0).sized(80, 80), badgeOf(Power::Snow));
    return ui::label(pill.addChild("seconds").stretched({92, 20, 0, 0}), "",
                     {.size = 56, .color = theme::white, .bold = true, .wrap = false});
}

} // namespace tolvan::inversion
