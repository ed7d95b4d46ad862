#pragma once

#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/grid_genrator.h"
#include "games/cardalgebra/board/hint_scripts.h"
#include "games/cardalgebra/board/main_controller.h"

namespace tolvan::cardalgebra {

/// The main objects on the table: one for each term, in the equation's order, and the deck. They come from
/// a pool that only grows.
class Board : public Component {
public:
    /// Rows either side of an equals sign, rather than scattered terms.
    bool m_liniarMode = false;
    /// Scattered terms keep the room under them free for a divisor.
    bool dividable = false;

    const std::vector<MainController*>& side(Side side) const {
        return side == Side::Left ? m_LHScards : m_RHScards;
    }
    const std::vector<MainController*>& deck() const { return m_BottomPart; }
    MainController& at(TermPlace place) const { return *side(place.side).at(place.index); }
    /// Of both sides.
    std::vector<MainController*> terms() const;
    /// The frontmost card under a point, or null.
    ZididuCard* cardAt(Vec2 point) const;
    Vec2 freePoint(Side side);
    float scale() const { return m_mainObjScale; }

    /// Replaces what is on both sides.
    void setEquation(const Equation& equation);
    /// Replaces the deck.
    void _SetupBottomCardPosition(const std::vector<int>& cards);
    /// Clears the sides and the deck.
    void _ResetOnGameOver();
    MainController& _SingleCardGenration(Side side, int id, Vec2 position);
    void _RemoveCardFromList(MainController& main);

    /// Lines the rows up, or parts scattered terms that have grown into each other, as large as they fit.
    void layOut(float seconds);
    /// Puts the first terms of each side on given points.
    void placeOn(const POSITIONS& points);

protected:
    void onStart() override { _PoolSomeObjects(); }
    /// In a Debug build, F lines the terms up and T marks a free point of each side.
    void update() override;

private:
    std::vector<MainController*>& listOf(Side side) { return side == Side::Left ? m_LHScards : m_RHScards; }
    void _PoolSomeObjects();
    MainController& _InstatiateObject();
    MainController& _GetMainObject();
    MainController& append(Side side, const Term& term, Vec2 position);
    void _OnResetQuestionHandller();
    void renumber(Side side);
    std::vector<ScatteredItem> scattered(Side side) const;
    void _LinearModeSetup(float seconds);
    void spread(float seconds);

    std::vector<MainController*> m_mainObjList;
    std::vector<MainController*> m_LHScards;
    std::vector<MainController*> m_RHScards;
    std::vector<MainController*> m_BottomPart;
    GridGenrator m_LSHgrid{Side::Left};
    GridGenrator m_RHSgrid{Side::Right};
    float m_mainObjScale = 1;
};

} // namespace tolvan::cardalgebra
