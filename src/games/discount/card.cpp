/*
 * Builds the cards of money and of discounts and animates them. One builder serves both kinds; a
 * money card has neither a label nor a lower text, and those references stay empty and are tested
 * before use. A card is filled by `DataAssign()`, shown by `appear()`, which also records its
 * place, and later singled out by the highlight, which works from that place. The highlight ends
 * in an endless hop that has to be stopped.
 */
#include "games/discount/card.h"

#include "engine/tween/animation.h"
#include "engine/ui/mask.h"

namespace tolvan::discount {
namespace {

// The label starts raised, where the slot's mask cuts it off, and drops to 0.
constexpr float tuckedLabelY = 90;
constexpr Ease m_ExprimentalEase = Ease::Linear;

/// Where a kind of card has its goods and its price.
struct Kind {
    std::string sprite;
    Vec2 iconPlace, iconSize, upperPlace, upperSize;
    bool discount = false;
};

Card& buildCard(Object& parent, const Kind& kind) {
    Object& root = parent.addChild("card").sized(cardSize);
    root.add<Button>();
    // The base of three names: "note" becomes "discount/note.plain", and the same with ".right"
    // and ".wrong".
    const std::string sprite = "discount/" + kind.sprite;
    const Sprite normal(sprite + ".plain");

    Object& face = root.addChild("face");
    Image& mainImage = ui::image(face, normal);
    Image& icon = ui::image(face.addChild("icon").at(kind.iconPlace).sized(kind.iconSize), {});
    // The goods tilt to 9, swing back to -7 and are level again by 0.4.
    const auto wave = [](Object& goods, float moment) {
        goods.turned(curve(moment, {{0, 0}, {0.1f, 9}, {0.25f, -7}, {0.4f, 0}}));
    };
    icon.object().add<Animation>().add({"wave", 3, wave, true});
    Text& upper =
        ui::label(face.addChild("upper").at(kind.upperPlace).sized(kind.upperSize), "", ui::maths(80, true));
    Image& badge = ui::image(root.addChild("badge").at(168, 152).sized(84, 84), {});

    Ref<Object> label;
    Ref<Text> lower;
    if (kind.discount) {
        Object& slot = face.addChild("slot").at(36, -60).sized(324, 120);
        slot.add<Mask>();
        label = ui::image(slot.addChild("discount"), "discount/label").object();
        lower = ui::label(label->addChild("lower").stretched({22, 22, 2, 6}), "",
                          ui::colored(ui::maths(56, true), theme::white));
    }
    return root.add<Card>(Card::Parts{
        .m_mainImage = mainImage,
        .m_Icon = icon,
        .badge = badge,
        .m_UppderText = upper,
        .m_LowerText = lower,
        .m_DiscountImage = label,
        .m_normalsprite = normal,
        .m_rightsprite = Sprite(sprite + ".right"),
        .m_wrongsprite = Sprite(sprite + ".wrong"),
    });
}

} // namespace

Card::Card(const Parts& parts)
    : m_mainImage(parts.m_mainImage), m_Icon(parts.m_Icon), badge_(parts.badge),
      m_UppderText(parts.m_UppderText), m_LowerText(parts.m_LowerText),
      m_DiscountImage(parts.m_DiscountImage), m_normalsprite(parts.m_normalsprite),
      m_rightsprite(parts.m_rightsprite), m_wrongsprite(parts.m_wrongsprite) {}

void Card::DataAssign(const Items& option, Sprite icon) {
    option_ = option;
    m_Icon.sprite = std::move(icon);
    m_UppderText.setText(option.Upper);
    if (m_LowerText)
        m_LowerText->setText(option.Lower);
    // A card may be filled again, so the last face and its badge are cleared.
    showFace(Face::Normal);
}

void Card::showFace(Face face) {
    const bool right = face == Face::Right;
    m_mainImage.sprite = face == Face::Normal ? m_normalsprite : right ? m_rightsprite : m_wrongsprite;
    badge_.sprite = right ? "ui/right" : "ui/wrong";
    badge_.object().setActive(face != Face::Normal);
}

void Card::appear(Vec2 place) {
    m_MyAnchorPos = place;
    // An earlier hop or move would otherwise go on changing the place and scale set next.
    tween::killAll(object());
    object().at(place).turned(0).scaled(0).setActive(true);
    tween::scale(object(), 1, 0.4f, {.ease = m_DiscountImage ? Ease::OutBounce : Ease::OutQuad});
    if (m_DiscountImage)
        m_DiscountImage->position.y = tuckedLabelY;
    start(DiscountCardAnimation());
}

Task Card::DiscountCardAnimation() {
    co_await realSeconds(0.2f);
    tween::scale(object(), 1, 0.4f, {.ease = Ease::OutBounce});
    if (m_DiscountImage)
        tween::moveY(m_DiscountImage, 0, 0.4f, {.delay = 0.4f, .ease = Ease::OutBounce});
    // The goods start to wave 0.2 + 0.5 = 0.7 seconds after the card appears, while the label,
    // which sets off at 0.6, is still falling.
    co_await realSeconds(0.5f);
    m_Icon.object().get<Animation>().play();
}

void Card::StartSqquesnceOfRightCard(std::optional<float> settledScale) {
    // A card that has been moved or scaled is first brought back, in the 0.2 seconds that
    // `highlight()` waits. Without a scale it stays as it is.
    if (settledScale) {
        tween::scale(object(), *settledScale, 0.2f, {.ease = Ease::OutBack});
        tween::move(object(), m_MyAnchorPos, 0.2f, {.ease = Ease::OutBack});
        showFace(Face::Normal);
    }
    start(highlight());
}

Task Card::highlight() {
    co_await realSeconds(0.2f);
    showFace(Face::Right);
    object().bringToFront();
    tween::scale(object(), 1.2f, 0.2f, {.ease = Ease::OutBack});
    const Tween rise = tween::moveY(object(), m_MyAnchorPos.y + 100, 0.2f, {.ease = Ease::OutBack});
    // The shakes start from the raised place, so the rise has to be over before they begin.
    co_await rise;
    tween::shake(object(), {0, 50}, 0.3f, 5, {.ease = m_ExprimentalEase});
    const auto hop = [this] {
        return tween::shake(object(), {0, 100}, 0.5f, 5, {.delay = 0.7f, .ease = m_ExprimentalEase});
    };
    // A round is 0.7 seconds of rest and 0.5 of hopping. The first rest also covers the 0.3-second
    // shake begun above.
    m_CardSequence = tween::sequence(object(), {hop}, tween::forever);
}

bool Card::StopSeqenceOfRightCard() {
    // Read before the kill, after which it would be false.
    const bool m_IsSequencePlaying = m_CardSequence.running();
    m_CardSequence.kill();
    return m_IsSequencePlaying;
}

Card& buildMoneyCard(Object& parent) {
    return buildCard(parent, {.sprite = "note",
                              .iconPlace = {-120, 6},
                              .iconSize = {124, 124},
                              .upperPlace = {76, 6},
                              .upperSize = {226, 150}});
}

// Goods and amount sit above the middle, at 68 and 60, to leave the lower half for the slot at
// -60.
Card& buildDiscountCard(Object& parent) {
    return buildCard(parent, {.sprite = "tag",
                              .iconPlace = {-84, 68},
                              .iconSize = {112, 112},
                              .upperPlace = {86, 60},
                              .upperSize = {216, 120},
                              .discount = true});
}

} // namespace tolvan::discount
