/*
 * Shows a taken card's answer on a reusable receipt that unrolls from the top while its text board
 * slides down. A receipt goes through appear, perhaps spoil, and is then deactivated by its owner,
 * so appear has to undo whatever the last use left behind.
 */
#include "games/discount/correct_card.h"

#include "engine/tween/tween.h"

namespace tolvan::discount {

CorrectCard::CorrectCard(const Parts& parts)
    : m_Filler(parts.m_Filler), badge_(parts.badge), m_AnswerBoard(parts.m_AnswerBoard),
      m_Answer(parts.m_Answer) {}

void CorrectCard::appear(Vec2 place, std::string m_AnswerValue) {
    // Stops tweens of an earlier use first, or they would fight the values set next. The turn is
    // reset because a time-out leaves the receipt rotated by 270.
    tween::killAll(object());
    object().at(place).turned(0).scaled(0).setActive(true);
    TextSetup(std::move(m_AnswerValue));
    m_Filler.sprite = "discount/receipt.plain";
    m_Filler.fillAmount = 0.2f;
    badge_.sprite = "ui/right";
    m_AnswerBoard.position.y = 90;

    tween::moveY(m_AnswerBoard, 0, 0.3f);
    tween::scale(object(), 1, 0.2f);
    // Starts 0.1 s late and lasts 0.2 s, so the paper is complete at 0.3 s, just as the board
    // arrives.
    tween::fill(m_Filler, 1, 0.2f, {.delay = 0.1f});
}

void CorrectCard::TextSetup(std::string m_AnswerValue) {
    m_Answer.setText(std::move(m_AnswerValue));
}

// Changes sprites only; the answer stays readable, and the next appear restores both.
void CorrectCard::spoil() {
    m_Filler.sprite = "discount/receipt.wrong";
    badge_.sprite = "ui/wrong";
}

CorrectCard& buildCorrectCard(Object& parent) {
    Object& root = parent.addChild("answer card");
    Image& filler = ui::image(root.addChild("filler"), "discount/receipt.plain");
    filler.fillFrom = Image::FillFrom::Top;
    Object& board = root.addChild("board");
    Text& answer = ui::label(board.addChild("answer").at(0, -10).sized(312, 150), "", ui::maths(72, true));
    Image& badge = ui::image(root.addChild("badge").at(0, 108).sized(76, 76), "ui/right");
    return root.add<CorrectCard>(
        CorrectCard::Parts{.m_Filler = filler, .badge = badge, .m_AnswerBoard = board, .m_Answer = answer});
}

} // namespace tolvan::discount
