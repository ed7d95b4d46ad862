#include "games/cardalgebra/board/board.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "games/cardalgebra/board/geometry.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

void release(std::vector<MainController*>& mains) {
    for (MainController* main : mains)
        main->object().setActive(false);
    mains.clear();
}

} // namespace

std::vector<MainController*> Board::terms() const {
    std::vector<MainController*> all = sides_.left;
    all.insert(all.end(), sides_.right.begin(), sides_.right.end());
    return all;
}

ZididuCard* Board::cardAt(Vec2 point) const {
    ZididuCard* frontmost = nullptr;
    for (const MainController* main : m_mainObjList) {
        if (!main->object().active())
            continue;
        for (ZididuCard* card : main->cards())
            if (Rect::around(card->position(), Vec2{cardSize, cardSize} * main->object().scale.x)
                    .contains(point))
                frontmost = card;
    }
    return frontmost;
}

Vec2 Board::freePoint(Side side) {
    return grids_[side]._GetPosition(footprints(side), rng());
}

void Board::setEquation(const Equation& equation) {
    m_mainObjScale = 1;
    for (Side side : bothSides)
        release(sides_[side]);
    for (TermPlace place : equation.places())
        append(place.side, equation.term(place), freePoint(place.side));
    layOut(0);
}

void Board::setDeck(const std::vector<int>& cards) {
    release(m_BottomPart);
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        MainController& main = _GetMainObject();
        main.place.reset();
        main.object().name = format("deck{}", i);
        main._TransformAddedResizeNow({{cards[i]}});
        main.appear(deckSlot(i, count), deckScale(count));
        m_BottomPart.push_back(&main);
    }
}

void Board::clear() {
    setEquation({});
    setDeck({});
}

MainController& Board::append(Side side, const Term& term, Vec2 position) {
    MainController& main = _GetMainObject();
    main._TransformAddedResizeNow(term);
    main.appear(position, m_mainObjScale);
    sides_[side].push_back(&main);
    renumber(side);
    return main;
}

void Board::remove(MainController& main) {
    const Side side = main.place.value().side;
    std::erase(sides_[side], &main);
    main.object().setActive(false);
    renumber(side);
}

void Board::layOut(float seconds) {
    if (m_liniarMode)
        return _LinearModeSetup(seconds);
    for (Side side : bothSides)
        spread(side, seconds);
}

void Board::placeOn(const Sides<std::vector<Vec2>>& points) {
    for (Side side : bothSides) {
        for (std::size_t i = 0; i < std::min(points[side].size(), sides_[side].size()); ++i)
            sides_[side][i]->m_enablePos = points[side][i];
        spread(side, 0);
    }
}

MainController& Board::_GetMainObject() {
    for (MainController* main : m_mainObjList)
        if (!main->object().active())
            return *main;
    Object& fresh = object().addChild("main").inactive();
    return *m_mainObjList.emplace_back(&fresh.add<MainController>(fresh));
}

void Board::renumber(Side side) {
    for (int i = 0; MainController * main : sides_[side]) {
        main->object().name = format("{}{}", side == Side::Left ? "left" : "right", i);
        main->place = {side, i++};
    }
}

std::vector<Rect> Board::footprints(Side side) const {
    std::vector<Rect> rects;
    for (const MainController* main : sides_[side]) {
        const Rect own = main->footprint();
        rects.push_back(
            Rect::around(main->m_enablePos + own.centre() * m_mainObjScale, own.size() * m_mainObjScale));
    }
    return rects;
}

void Board::_LinearModeSetup(float seconds) {
    Sides<std::vector<RowItem>> rows;
    for (Side side : bothSides)
        for (const MainController* main : sides_[side])
            rows[side].push_back({main->footprint(), main->term().single()});
    m_mainObjScale = fittingScale(rows);

    for (Side side : bothSides) {
        const std::vector<RowSlot> slots = linearRow(rows[side], side, m_mainObjScale);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            MainController& main = *sides_[side][i];
            main.glideTo({slots[i].x, linearRowY}, m_mainObjScale, seconds);
            main.showPlus(i > 0 ? std::optional((slots[i].plusX - slots[i].x) / m_mainObjScale)
                                : std::nullopt);
        }
    }
}

void Board::spread(Side side, float seconds) {
    std::vector<Rect> rects = footprints(side);
    spreadOut(rects, sideArea(side));
    for (std::size_t i = 0; i < rects.size(); ++i) {
        MainController& main = *sides_[side][i];
        main.glideTo(rects[i].centre() - main.footprint().centre() * m_mainObjScale, m_mainObjScale, seconds);
    }
}

} // namespace tolvan::cardalgebra
