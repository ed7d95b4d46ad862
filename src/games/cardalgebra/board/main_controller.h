#pragma once

#include "engine/tween/tween.h"
#include "games/cardalgebra/board/zididu_card.h"

namespace tolvan {
class Painter;
}

namespace tolvan::cardalgebra {

/// A main object: it shows one term of the equation, or holds one deck card.
class MainController : public Component {
public:
    /// Builds the main object's parts under its object.
    explicit MainController(Object& root);

    /// Its term's place in the equation; none in the deck.
    std::optional<TermPlace> place;
    /// Where it stands, or is on its way to.
    Vec2 m_enablePos;

    const Term& term() const { return term_; }
    /// The upper row's, then the lower row's.
    std::vector<ZididuCard*> cards() const;
    ZididuCard& lastCard(Row row) const;
    /// What it covers at full scale, measured from its position.
    Rect footprint() const;
    /// Where in the world a card that joins a row is laid.
    Vec2 nextCardPoint(Row row) const;

    /// Comes out of the pool, without a blank or a plus sign.
    void appear(Vec2 position, float scale);
    /// Lays a term out, with as many cards as it needs.
    void _TransformAddedResizeNow(const Term& term);
    void glideTo(Vec2 position, float scale, float seconds);
    /// Fades in at `from`, and after the delay flies to its own position.
    void dealFrom(Vec2 from, float delay);

    /// Shows the blank at the end of a row, or hides it.
    void parkBlank(std::optional<Row> row);
    /// Shows the plus sign that far to the side, or hides it.
    void showPlus(std::optional<float> x);

private:
    ZididuCard& _GetCardObject(std::size_t index);
    void _ForCenterLine(Painter& painter) const;
    /// Between each two cards of a row.
    void drawDots(Painter& painter) const;

    Term term_;
    /// Those beyond the term's count are hidden.
    std::vector<ZididuCard*> m_cardObjList;
    std::optional<Row> blankRow_;
    CanvasGroup& group_;
    Object& m_pluseObject;
    Object& m_OperationalObject;
};

} // namespace tolvan::cardalgebra
