/*
 * Keeps the objects that show an equation's terms and the deck, taking them from a pool in which
 * inactive means free. Each side's list follows the order of the equation's terms, and every
 * append or removal renumbers that side so that places match indices again. Layout then measures
 * all terms, picks one scale for both sides and moves the objects, either into rows or apart on
 * the cloths. The layout mode and the room for divisors are read during layout, so they should be
 * set before an equation is shown.
 */
#include "games/cardalgebra/board/board.h"

#include "engine/base/build.h"
#include "engine/base/format.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

// Deactivating an object is what returns it to the pool. The list is cleared as well, or it would
// still point to objects that may soon serve another term.
void release(std::vector<MainController*>& mains) {
    for (MainController* main : mains)
        main->object().setActive(false);
    mains.clear();
}

} // namespace

std::vector<MainController*> Board::terms() const {
    std::vector<MainController*> all = m_LHScards;
    all.insert(all.end(), m_RHScards.begin(), m_RHScards.end());
    return all;
}

ZididuCard* Board::cardAt(Vec2 point) const {
    ZididuCard* frontmost = nullptr;
    // The whole pool is searched, deck included, and a later hit replaces an earlier one, so among
    // overlapping cards the last in pool order wins. The hit square shrinks and grows with the
    // object's scale.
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
    std::vector<Rect> taken;
    for (const ScatteredItem& item : scattered(side))
        taken.push_back(item.covers(m_mainObjScale));
    return (side == Side::Left ? m_LSHgrid : m_RHSgrid)._GetPosition(taken, rng());
}

void Board::setEquation(const Equation& equation) {
    _OnResetQuestionHandller();
    // Terms are placed one at a time, so each free point already takes account of the terms before
    // it.
    for (TermPlace place : equation.places())
        append(place.side, equation.term(place), freePoint(place.side));
    layOut(0);
}

void Board::_SetupBottomCardPosition(const std::vector<int>& cards) {
    release(m_BottomPart);
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        MainController& main = _GetMainObject();
        // A reused object may still carry the place of a term, but a deck card belongs to neither
        // side.
        main.place.reset();
        main.object().name = format("deck{}", i);
        main._TransformAddedResizeNow({{cards[i]}});
        main.appear(deckSlot(i, count), deckScale(count));
        m_BottomPart.push_back(&main);
    }
}

void Board::_OnResetQuestionHandller() {
    release(m_LHScards);
    release(m_RHScards);
    m_mainObjScale = largestScatteredScale;
}

void Board::_ResetOnGameOver() {
    _OnResetQuestionHandller();
    release(m_BottomPart);
}

MainController& Board::_SingleCardGenration(Side side, int id, Vec2 position) {
    return append(side, {{id}}, position);
}

MainController& Board::append(Side side, const Term& term, Vec2 position) {
    MainController& main = _GetMainObject();
    main._TransformAddedResizeNow(term);
    main.appear(position, m_mainObjScale);
    listOf(side).push_back(&main);
    renumber(side);
    return main;
}

void Board::_RemoveCardFromList(MainController& main) {
    // The object must have a place, so this fails for a deck card. The side is read first because
    // it selects the list to erase from and to renumber.
    const Side side = main.place.value().side;
    std::erase(listOf(side), &main);
    main.object().setActive(false);
    renumber(side);
}

void Board::layOut(float seconds) {
    if (m_liniarMode)
        _LinearModeSetup(seconds);
    else
        spread(seconds);
}

void Board::placeOn(const POSITIONS& points) {
    for (Side side : bothSides) {
        const std::vector<Vec2>& places = side == Side::Left ? points.m_Left : points.m_Right;
        // Surplus points or terms are ignored, and terms without a point keep the position they
        // had.
        for (std::size_t i = 0; i < std::min(places.size(), listOf(side).size()); ++i)
            listOf(side)[i]->m_enablePos = places[i];
    }
    spread(0);
}

void Board::update() {
    if (debugBuild && input().keyDown(Key::F))
        _LinearModeSetup(0);
    if (debugBuild && input().keyDown(Key::T))
        for (Side side : bothSides)
            ui::image(object().addChild("free_point").at(freePoint(side)).sized(cardSize, cardSize),
                      "cardalgebra/_sprites/Green");
}

void Board::_PoolSomeObjects() {
    for (int i = 0; i < 5; ++i)
        _InstatiateObject();
}

MainController& Board::_InstatiateObject() {
    Object& fresh = object().addChild("main").inactive();
    return *m_mainObjList.emplace_back(&fresh.add<MainController>(fresh));
}

// The object comes back inactive and stays free until it is activated, so asking twice before that
// yields the same one.
MainController& Board::_GetMainObject() {
    for (MainController* main : m_mainObjList)
        if (!main->object().active())
            return *main;
    return _InstatiateObject();
}

void Board::renumber(Side side) {
    // After the middle of three left terms goes, the former left2 becomes left1 and its place gets
    // index 1.
    for (int i = 0; MainController * main : listOf(side)) {
        main->object().name = format("{}{}", side == Side::Left ? "left" : "right", i);
        main->place = {side, i++};
    }
}

std::vector<ScatteredItem> Board::scattered(Side side) const {
    std::vector<ScatteredItem> items;
    for (const MainController* main : this->side(side)) {
        Rect footprint = main->footprint();
        // Stretches the footprint down to where a lower row would end, so a divisor joined later
        // does not run into a neighbour.
        if (dividable)
            footprint.min.y = footprintOf(main->term(), Row::Lower).min.y;
        items.push_back({footprint, main->m_enablePos});
    }
    return items;
}

void Board::_LinearModeSetup(float seconds) {
    Sides<std::vector<RowItem>> rows;
    for (Side side : bothSides)
        for (const MainController* main : listOf(side))
            rows[side].push_back({main->footprint(), main->term().single()});
    // The scale depends on both rows, so both are measured before any slot is computed.
    m_mainObjScale = fittingScale(rows);

    for (Side side : bothSides) {
        const std::vector<RowSlot> slots = linearRow(rows[side], side, m_mainObjScale);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            MainController& main = *listOf(side)[i];
            main.glideTo({slots[i].x, slots[i].y}, m_mainObjScale, seconds);
            // The plus sign's offset is divided by the scale because it is relative to a scaled
            // object: x 3, plusX 1.4 and scale 0.8 give -2. The first term of a row has none.
            main.showPlus(i > 0 ? std::optional((slots[i].plusX - slots[i].x) / m_mainObjScale)
                                : std::nullopt);
        }
    }
}

void Board::spread(float seconds) {
    const Sides<std::vector<ScatteredItem>> items{scattered(Side::Left), scattered(Side::Right)};
    // The scale is settled before the positions, since the room that each term covers depends on
    // it. Positions come back in list order, so a running index pairs them with their objects.
    m_mainObjScale = scatteredScale(items);
    for (Side side : bothSides)
        for (std::size_t i = 0; Vec2 position : spreadOut(items[side], side, m_mainObjScale))
            listOf(side)[i++]->glideTo(position, m_mainObjScale, seconds);
}

} // namespace tolvan::cardalgebra
