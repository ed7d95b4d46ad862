#include "games/discount/correct_card.h"

#include "engine/tween/tween.h"

namespace tolvan::discount {

void CorrectCard::appear(Vec2 place, std::string m_AnswerValue) {
    tween::killAll(object());
    object().at(place).turned(0).scaled(0).setActive(true);
    m_Answer->setText(std::move(m_AnswerValue));
    m_Filler->sprite = "discount/receipt.plain";
    m_Filler->fillAmount = 0.2f;
    badge->sprite = "ui/right";
    m_AnswerBoard->position.y = 90;

    tween::moveY(m_AnswerBoard, 0, 0.3f);
    tween::scale(object(), 1, 0.2f);
    tween::fill(m_Filler, 1, 0.2f, {.delay = 0.1f});
}

void CorrectCard::spoil() {
    m_Filler->sprite = "discount/receipt.wrong";
    badge->sprite = "ui/wrong";
}

CorrectCard& buildCorrectCard(Object& parent) {
    Object& root = parent.addChild("answer card");
    CorrectCard& card = root.add<CorrectCard>();
    card.m_Filler = ui::image(root.addChild("filler"), "discount/receipt.plain");
    card.m_Filler->fillFrom = Image::FillFrom::Top;
    card.m_AnswerBoard = root.addChild("board");
    card.m_Answer =
        ui::label(card.m_AnswerBoard->addChild("answer").at(0, -10).sized(312, 150), "", ui::maths(72, true));
    card.badge = ui::image(root.addChild("badge").at(0, 108).sized(76, 76), "ui/right");
    return card;
}

} // namespace tolvan::discount
