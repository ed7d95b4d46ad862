/*
 * Builds a fixed set of particle bursts and pictures once and replays them by moving them to the
 * point of a move. Bursts are triggered by hand, while pictures rest at scale 0 and are shown by
 * tweens. The remarks over useless terms are texts that are created on demand and reused by later
 * runs.
 */
#include "games/cardalgebra/board/board_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/cardalgebra/board/board.h"

namespace tolvan::cardalgebra {
namespace {

ParticleSystem& burst(Object& object, Sprite sprite, std::vector<Color> colors) {
    return object.add<ParticleSystem>(ParticleSettings{.sprites = {std::move(sprite)},
                                                       .colors = std::move(colors),
                                                       .burst = 14,
                                                       .duration = 0.1f,
                                                       .playOnActivation = false,
                                                       .radius = 0.5f,
                                                       .lifetime = {0.4f, 0.7f},
                                                       .speed = {2, 6},
                                                       .drag = 2,
                                                       .spin = {-200, 200},
                                                       .size = {0.5f, 0.9f},
                                                       .endScale = 0.3f});
}

// The system is moved before it plays, so the burst starts at the new point.
void playAt(ParticleSystem& effect, Vec2 point) {
    effect.object().at(point);
    effect.play();
}

/// Grows a picture at a point, and shrinks it away again.
void flash(Image& image, Vec2 point, float alpha) {
    Object& object = image.object();
    // Stops what an earlier flash left running on the object, whose delayed shrinking would
    // otherwise cut into this one.
    tween::killAll(object);
    object.at(point).scaled(0);
    // The last flash ended with the picture faded out, so full opacity has to be restored.
    image.color.a = 1;
    tween::scale(object, 1, 0.2f, {.ease = Ease::OutBack});
    tween::fade(image, alpha, 0.2f);
    // The picture grows until 0.2 s, rests until 0.3 s and has shrunk to nothing at 0.4 s, before
    // its fade ends at 0.5 s.
    tween::scale(object, 0, 0.1f, {.delay = 0.3f});
    tween::fade(image, 0, 0.2f, {.delay = 0.3f});
}

} // namespace

// The board is kept by reference and must outlive the effects. Its scale is read at each refused
// drop, so the mark follows later layouts.
BoardEffects::BoardEffects(Object& root, const Board& board)
    : board_(board), m_Effect_1(burst(root.addChild("right_1"), "ui/sparkle", {theme::gold, theme::white})),
      m_Effect_2(burst(root.addChild("right_2"), "ui/sparkle", {theme::gold, theme::white})),
      m_warmEffect(burst(root.addChild("vanish"), "ui/puff", {theme::leaf, theme::mint, theme::white})),
      m_WrongEffect(ui::image(root.addChild("wrong").sized(1.4f, 1.4f).scaled(0), "ui/wrong")),
      m_RippleEffct(ui::image(root.addChild("ripple").sized(4.4f, 4.4f).scaled(0), "ui/ring", theme::coral)),
      m_Useless(root.addChild("useless")) {}

// Each point has its own system, because one system moved twice could not burst in both places.
void BoardEffects::_OnParticleEffect(Vec2 p1, Vec2 p2) {
    playAt(m_Effect_1, p1);
    playAt(m_Effect_2, p2);
}

void BoardEffects::_OnParticleEffect(Vec2 point) {
    // Shifts the mark from the given point by half a card along both axes. At scale 0.5 that is a
    // quarter of `cardSize` each way.
    flash(m_WrongEffect, point + Vec2{cardSize, cardSize} * board_.scale() / 2, 1);
}

void BoardEffects::vanish(Vec2 point) {
    playAt(m_warmEffect, point);
}

void BoardEffects::_RippleEffectMethod(Vec2 point) {
    flash(m_RippleEffct, point, 0.2f);
}

Task BoardEffects::_UselessAnimation() {
    // `pos` is read again after every wait, so it should stay unchanged while this runs. When it
    // is empty, only the short final wait remains.
    for (int i = 0; i < std::ssize(pos); ++i) {
        // Children 0 to i - 1 exist by now, so at most one text is missing per round. A run with
        // three points after one with two creates a single new text.
        if (i == m_Useless.childCount())
            ui::label(m_Useless.addChild("remark").sized(340, 80).scaled(canvasUnit), "Not needed!",
                      ui::outlined(52, theme::gold));
        Text& remark = m_Useless.child(i).at(pos[i]).get<Text>();
        // A reused text was deactivated at the end of the previous run, so it is switched on again
        // and starts transparent for the fade.
        remark.object().setActive(true);
        remark.color.a = 0;
        tween::fade(remark, 1, 0.2f);
        tween::moveY(remark.object(), 7, 0.5f);
        tween::fade(remark, 0, 0.2f, {.delay = 0.7f});
        co_await realSeconds(0.3f);
    }
    co_await realSeconds(0.1f);
    for (Object* remark : m_Useless.children())
        remark->setActive(false);
}

} // namespace tolvan::cardalgebra
