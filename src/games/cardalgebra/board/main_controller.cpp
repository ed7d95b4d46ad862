/*
 * Shows one term as an upper and a lower row of cards that move as a single object.
 * `_TransformAddedResizeNow` stores the term, and the card list, the next free spot, the
 * footprint, the fraction line and the dots are all worked out from that copy, so a term has to be
 * laid out before they mean anything. Card objects are made on demand and reused, with the live
 * ones at the front of the list: upper row first, then lower.
 */
#include "games/cardalgebra/board/main_controller.h"

#include "engine/gfx/painter.h"
#include "engine/ui/widgets.h"
#include "games/cardalgebra/board/geometry.h"

namespace tolvan::cardalgebra {

MainController::MainController(Object& root)
    : group_(root.add<CanvasGroup>()), m_pluseObject(root.addChild("plus").sized(0.85f, 0.85f)),
      m_OperationalObject(root.addChild("blank").sized(cardSize, cardSize)) {
    ui::image(m_pluseObject, "cardalgebra/plus");
    ui::image(m_OperationalObject, "cardalgebra/blank");
    root.add<Drawing>([this](Painter& painter, Rect, Color) {
        _ForCenterLine(painter);
        drawDots(painter);
    });
}

// Copies the live front of the list: with two upper cards and one lower card, the first three
// entries. Hidden spares behind them are left out.
std::vector<ZididuCard*> MainController::cards() const {
    return {m_cardObjList.begin(), m_cardObjList.begin() + std::ssize(term_.upper) + std::ssize(term_.lower)};
}

// The index is the number of cards up to the end of the row, less one. With two upper cards and
// one lower card, Upper gives 1 and Lower gives 2. The term must hold a card: for an empty one the
// unsigned index wraps and `at` throws.
ZididuCard& MainController::lastCard(Row row) const {
    return *m_cardObjList.at(term_.upper.size() + (row == Row::Lower ? term_.lower.size() : 0) - 1);
}

Rect MainController::footprint() const {
    return footprintOf(term_, blankRow_);
}

Vec2 MainController::nextCardPoint(Row row) const {
    return object().worldMatrix().point(nextCardOffset(term_, row)).xy();
}

// A pooled object still carries the state of its last use, so position, scale, alpha, blank and
// plus sign are all reset before it is made active.
void MainController::appear(Vec2 position, float scale) {
    glideTo(position, scale, 0);
    group_.alpha = 1;
    parkBlank(std::nullopt);
    showPlus(std::nullopt);
    object().setActive(true);
}

void MainController::_TransformAddedResizeNow(const Term& term) {
    term_ = term;
    // Runs on across both rows, so it is the card's index in the list and ends as the number of
    // live cards.
    std::size_t used = 0;
    for (Row row : bothRows) {
        for (int i = 0; i < std::ssize(term[row]); ++i) {
            ZididuCard& card = _GetCardObject(used++);
            card._EnableSetup(term[row][i]);
            card.seat(row, i, cardOffset(term, row, i));
        }
    }
    // Spares are hidden, not destroyed: a term that shrinks from three cards to two keeps the
    // third object for its next growth.
    for (std::size_t i = 0; i < m_cardObjList.size(); ++i)
        m_cardObjList[i]->object().setActive(i < used);
}

ZididuCard& MainController::_GetCardObject(std::size_t index) {
    // Grows the list by at most one, so indexes must be asked for in rising order; one beyond the
    // end makes `at` throw.
    if (index == m_cardObjList.size()) {
        Object& fresh = object().addChild("card");
        m_cardObjList.push_back(&fresh.add<ZididuCard>(fresh));
    }
    return *m_cardObjList.at(index);
}

void MainController::glideTo(Vec2 position, float scale, float seconds) {
    // Set before anything moves, so that others can read the resting place while the object is
    // still on its way.
    m_enablePos = position;
    tween::killAll(object());
    tween::move(object(), position, seconds, {.ease = Ease::InOutQuad});
    tween::scale(object(), scale, seconds);
}

// Flies to `m_enablePos`, so the destination must have been set by `appear` or `glideTo` first.
void MainController::dealFrom(Vec2 from, float delay) {
    object().at(from);
    group_.alpha = 0;
    tween::fade(group_, 1, 0.5f);
    tween::move(object(), m_enablePos, 0.3f, {.delay = delay, .ease = Ease::OutBack});
}

void MainController::parkBlank(std::optional<Row> row) {
    // Compares with the old `blankRow_`, which is overwritten below. The blank pops in when it
    // goes from hidden to shown, and a repeated call does not restart that.
    if (row && !blankRow_) {
        m_OperationalObject.at(nextCardOffset(term_, *row)).scaled(0);
        tween::scale(m_OperationalObject, 1, 0.2f, {.delay = 0.2f, .ease = Ease::OutBack});
    }
    blankRow_ = row;
    m_OperationalObject.setActive(row.has_value());
}

void MainController::showPlus(std::optional<float> x) {
    m_pluseObject.at(x.value_or(0), 0).setActive(x.has_value());
}

void MainController::_ForCenterLine(Painter& painter) const {
    if (!term_.lower.empty()) {
        // Measured without the blank, so parking one does not change the line's length.
        const Vec2 line{footprintOf(term_, std::nullopt).width(), 0.16f};
        painter.box(Rect::around({}, line), theme::white, line.y / 2);
    }
}

// A row of three cards gets two dots: counting starts at the second card, and each dot stands half
// a pitch to the left of its card.
void MainController::drawDots(Painter& painter) const {
    const Vec2 dot{0.26f, 0.26f};
    for (Row row : bothRows)
        for (int i = 1; i < std::ssize(term_[row]); ++i)
            painter.box(Rect::around(cardOffset(term_, row, i) - Vec2{rowPitch / 2, 0}, dot), theme::white,
                        dot.x);
}

} // namespace tolvan::cardalgebra
