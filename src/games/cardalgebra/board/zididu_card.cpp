/*
 * Draws a card from three images, a glow, a face and a whirl, and keeps its identity apart from
 * its seat. Lifting, snapping and bouncing all refer to the seat's offset, so a card can be sent
 * home from anywhere.
 */
#include "games/cardalgebra/board/zididu_card.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "games/cardalgebra/algebra/catalogue.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/main_controller.h"
#include "services/layers.h"

#include <cmath>

namespace tolvan::cardalgebra {
namespace {

Image& part(Object& root, std::string name, float size, Sprite sprite = {}, Color tint = {}) {
    return root.addChild(std::move(name)).sized(size, size).add<Image>(std::move(sprite), tint);
}

} // namespace

Sprite cardSprite(int id) {
    const std::string name = format("cardalgebra/_sprites/{}", id);
    return Sprite::exists(name) ? Sprite(name) : Sprite();
}

ZididuCard::ZididuCard(Object& root)
    : m_BoxEffect(part(root, "glow", 2.2f * cardSize, "ui/glow", theme::gold)),
      m_mySprite(part(root, "face", cardSize)), m_warmSprite(part(root, "whirl", 0.9f * cardSize)) {
    m_warmSprite.object().at(0, 0.04f);
}

MainController& ZididuCard::owner() const {
    return object().parent()->get<MainController>();
}

bool ZididuCard::inDeck() const {
    return !owner().place;
}

// The owner's place is empty for a deck card, and value() needs one.
CardPlace ZididuCard::place() const {
    return {owner().place.value(), row_, index_};
}

void ZididuCard::_EnableSetup(int id) {
    m_itemJsonID = id;
    // The hole puts its own picture on the turning whirl and shows a green face instead.
    const bool hole = id == card::hole && catalogue().at(id).display == "hole";
    m_BoxEffect.object().setActive(card::isBox(id));
    m_warmSprite.object().setActive(hole);
    if (const Sprite picture = cardSprite(id)) {
        m_mySprite.sprite = hole ? Sprite("cardalgebra/_sprites/Green") : picture;
        m_warmSprite.sprite = picture;
    }
}

void ZididuCard::seat(Row row, int index, Vec2 offset) {
    row_ = row;
    index_ = index;
    m_startPos = offset;
    object().name = format("{}{}", row == Row::Upper ? "upper" : "lower", index);
    returnAtOnce();
}

void ZididuCard::turnOver(float seconds) {
    _EnableSetup(catalogue().at(m_itemJsonID).opposite());
    Object& face = m_mySprite.object();
    tween::run(face, seconds, [&face]() -> tween::Apply {
        // The width goes 1, 0, 1, 0, 1 at each quarter of the time; the last value is set to
        // exactly 1.
        return [&face](float t) { face.scale.x = t == 1 ? 1 : std::abs(std::cos(2 * pi * t)); };
    });
}

void ZididuCard::lift() {
    returnAtOnce();
    // Must follow returnAtOnce(), which resets the layer.
    object().onLayer(layer::hud + 1);
    tween::scale(object(), 1.15f, 0.1f);
}

void ZididuCard::_SnapAnimation() {
    tween::killAll(object());
    tween::scale(object(), 1, 0.15f);
    // The raised layer is given up only on landing, so the card flies home above the others.
    tween::move(object(), m_startPos, 0.3f,
                {.ease = Ease::OutBack, .then = [this] { object().layer.reset(); }});
}

void ZididuCard::returnAtOnce() {
    tween::killAll(object());
    object().at(m_startPos).scaled(1).layer.reset();
}

void ZididuCard::_BouncyAnimation() {
    // A bounce under way goes on instead of starting again from size 1.
    if (m_CardSequence.running())
        return;
    returnAtOnce();
    m_CardSequence =
        tween::scale(object(), 1.2f, 0.5f, {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
}

void ZididuCard::animate() {
    const double now = gameTime().now();
    // 120 degrees a second make one turn in 3 seconds. The remainder is taken in double, so a long
    // session loses no smoothness in the cast.
    m_warmSprite.object().turned(static_cast<float>(std::fmod(now * 120, 360)));
    // The alpha swings between 0.6 and 1.
    m_BoxEffect.color.a = 0.8f + 0.2f * static_cast<float>(std::sin(now * 3));
}

} // namespace tolvan::cardalgebra
