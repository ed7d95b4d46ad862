#include "games/discount/card.h"

#include "engine/tween/animation.h"
#include "engine/ui/mask.h"

namespace tolvan::discount {
namespace {

constexpr float tuckedLabelY = 90;
constexpr Ease m_ExprimentalEase = Ease::Linear;

Card& buildCard(Object& parent, const std::string& kind) {
    Object& root = parent.addChild("card").sized(cardSize);
    root.add<Button>();
    Card& card = root.add<Card>();
    const std::string sprite = "discount/" + kind;
    card.m_normalsprite = Sprite(sprite + ".plain");
    card.m_rightsprite = Sprite(sprite + ".right");
    card.m_wrongsprite = Sprite(sprite + ".wrong");

    Object& face = root.addChild("face");
    card.m_mainImage = ui::image(face, card.m_normalsprite);
    card.m_Icon = ui::image(face.addChild("icon").sized(124, 124), {});
    const auto wave = [](Object& icon, float moment) {
        icon.turned(curve(moment, {{0, 0}, {0.1f, 9}, {0.25f, -7}, {0.4f, 0}}));
    };
    card.m_Icon->object().add<Animation>().add({"wave", 3, wave, true});
    card.m_UppderText = ui::label(face.addChild("upper"), "", ui::maths(80, true));
    card.badge = ui::image(root.addChild("badge").at(168, 152).sized(84, 84), {});
    return card;
}

} // namespace

void Card::DataAssign(const Items& option, Sprite icon) {
    option_ = option;
    m_Icon->sprite = std::move(icon);
    m_UppderText->setText(option.Upper);
    if (m_LowerText)
        m_LowerText->setText(option.Lower);
    showFace(Face::Normal);
}

void Card::showFace(Face face) {
    const bool right = face == Face::Right;
    m_mainImage->sprite = face == Face::Normal ? m_normalsprite : right ? m_rightsprite : m_wrongsprite;
    badge->sprite = right ? "ui/right" : "ui/wrong";
    badge->object().setActive(face != Face::Normal);
}

void Card::appear(Vec2 place) {
    m_MyAnchorPos = place;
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
    co_await realSeconds(0.5f);
    m_Icon->object().get<Animation>().play();
}

void Card::StartSqquesnceOfRightCard(std::optional<float> settledScale) {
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
    co_await rise;
    tween::shake(object(), {0, 50}, 0.3f, 5, {.ease = m_ExprimentalEase});
    const auto hop = [this] {
        return tween::shake(object(), {0, 100}, 0.5f, 5, {.delay = 0.7f, .ease = m_ExprimentalEase});
    };
    m_CardSequence = tween::sequence(object(), {hop}, tween::forever);
}

bool Card::StopSeqenceOfRightCard() {
    const bool m_IsSequencePlaying = m_CardSequence.running();
    m_CardSequence.kill();
    return m_IsSequencePlaying;
}

Card& buildMoneyCard(Object& parent) {
    Card& card = buildCard(parent, "note");
    card.m_Icon->object().at(-120, 6);
    card.m_UppderText->object().at(76, 6).sized(226, 150);
    return card;
}

Card& buildDiscountCard(Object& parent) {
    Card& card = buildCard(parent, "tag");
    card.m_Icon->object().at(-84, 68).sized(112, 112);
    card.m_UppderText->object().at(86, 60).sized(216, 120);

    Object& slot = card.m_mainImage->object().addChild("slot").at(36, -60).sized(324, 120);
    slot.add<Mask>();
    card.m_DiscountImage = ui::image(slot.addChild("discount"), "discount/label").object();
    card.m_LowerText = ui::label(card.m_DiscountImage->addChild("lower").stretched({22, 22, 2, 6}), "",
                                 ui::colored(ui::maths(56, true), theme::white));
    return card;
}

} // namespace tolvan::discount
