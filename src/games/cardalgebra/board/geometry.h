#pragma once

#include "engine/base/math.h"
#include "games/cardalgebra/algebra/equation.h"

/// Where things stand on the board, in world units. The two sides meet at x = 0.
namespace tolvan::cardalgebra {

/// One canvas unit.
inline constexpr float canvasUnit = 16 / 1080.f;
inline constexpr float cardSize = 1.8f;
/// From one card of a row to the next.
inline constexpr float rowPitch = 2.2f;
inline constexpr float linearRowY = 3;
inline constexpr float deckY = -4.7f;
/// The object scale goes in steps of 0.2, from 0.4 up to one of these.
inline constexpr float largestRowScale = 1.6f;
inline constexpr float largestScatteredScale = 1.4f;
/// A card let go below this is not on the board.
inline constexpr float boardFloor = -2;
inline constexpr Vec2 boardCentre{0, 2.3f};

constexpr Side sideAt(Vec2 point) {
    return point.x > 0 ? Side::Right : Side::Left;
}

/// The room that a side's terms have.
Rect sideArea(Side side);
Vec2 clampedTo(Rect area, Vec2 point);

// These three are measured from the term's own position, at full scale.
Vec2 cardOffset(const Term& term, Row row, int index);
/// Where a card that is about to join a row is laid.
Vec2 nextCardOffset(const Term& term, Row row);
/// What the term covers, with the blank that is parked in one of its rows.
Rect footprintOf(const Term& term, std::optional<Row> blank);

/// A term as the linear layout sees it.
struct RowItem {
    Rect footprint;
    bool single = true;
};

struct RowSlot {
    float x = 0;
    /// Of the plus sign between this term and the one before it.
    float plusX = 0;
    float y = linearRowY;
};

/// Lines a side up, from the equals sign outwards. A row that is too long goes on in further lines, below
/// and above the first in turn, each beginning with its plus sign; only when the board cannot hold those
/// either do they close up.
std::vector<RowSlot> linearRow(const std::vector<RowItem>& items, Side side, float scale);
/// The largest object scale at which both rows fit.
float fittingScale(const Sides<std::vector<RowItem>>& rows);

/// A term as the scattered layout sees it.
struct ScatteredItem {
    Rect footprint;
    Vec2 position;

    Rect covers(float scale) const;
};

/// The positions of a side's terms, nudged apart as far as its area allows and all brought into it.
std::vector<Vec2> spreadOut(const std::vector<ScatteredItem>& items, Side side, float scale);
/// The largest object scale at which the terms of both sides can be spread out with room between them.
float scatteredScale(const Sides<std::vector<ScatteredItem>>& sides);

/// The deck is one centred row, and shrinks when it is long.
float deckScale(int count);
Vec2 deckSlot(int index, int count);
/// From the outer edge of its first card to that of its last.
float deckLength(int count);

} // namespace tolvan::cardalgebra
