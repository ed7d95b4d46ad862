#pragma once

#include "games/cardalgebra/board/grid_genrator.h"
#include "games/cardalgebra/board/main_controller.h"

namespace tolvan::cardalgebra {

/// The main objects on the table: one for each term, in the equation's order, and the deck. They come from
/// a pool that only grows.
class Board : public Component {
public:
    static inline Ref<Board> Instance;

    /// Rows either side of an equals sign, rather than scattered terms.
    bool m_liniarMode = false;

    const std::vector<MainController*>& side(Side side) const { return sides_[side]; }
    const std::vector<MainController*>& deck() const { return m_BottomPart; }
    MainController& at(TermPlace place) const { return *sides_[place.side].at(place.index); }
    /// Of both sides.
    std::vector<MainController*> terms() const;
    /// The frontmost card under a point, or null.
    ZididuCard* cardAt(Vec2 point) const;
    Vec2 freePoint(Side side);
    float scale() const { return m_mainObjScale; }

    /// Replaces what is on both sides.
    void setEquation(const Equation& equation);
    void setDeck(const std::vector<int>& cards);
    void clear();
    MainController& append(Side side, const Term& term, Vec2 position);
    void remove(MainController& main);

    /// Lines the rows up, or parts scattered terms that have grown into each other.
    void layOut(float seconds);
    /// Puts the first terms of each side on given points.
    void placeOn(const Sides<std::vector<Vec2>>& points);

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    MainController& _GetMainObject();
    void renumber(Side side);
    std::vector<Rect> footprints(Side side) const;
    void _LinearModeSetup(float seconds);
    void spread(Side side, float seconds);

    std::vector<MainController*> m_mainObjList;
    Sides<std::vector<MainController*>> sides_;
    std::vector<MainController*> m_BottomPart;
    Sides<GridGenrator> grids_{GridGenrator(Side::Left), GridGenrator(Side::Right)};
    float m_mainObjScale = 1;
};

} // namespace tolvan::cardalgebra
