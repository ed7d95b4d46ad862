/*
 * Works out where terms and deck cards stand and how large they may be, keeping no state between
 * calls. Card offsets within a term give its footprint, and both board layouts work on footprints.
 * The linear layout lines them up outwards from the equals sign and breaks long rows into lines,
 * while the scattered one pushes rectangles apart within a side's area. The scales are found by
 * trying the layouts at falling sizes, so positions hold only for the scale they were computed
 * with.
 */
#include "games/cardalgebra/board/geometry.h"

#include <algorithm>
#include <cmath>

namespace tolvan::cardalgebra {
namespace {

/// From the centre line to the middle of a row.
constexpr float rowHeight = 1.08f;
constexpr float divisorDrop = 1.8f;
constexpr float outerEdge = 13.4f;
constexpr float innerEdge = 0.9f;
/// What a row leaves free for the equals sign.
constexpr float equalsEdge = 1.6f;
constexpr float m_bottomcardOffset = 0.3f;
constexpr float deckPitch = cardSize + m_bottomcardOffset;
constexpr float deckWidth = 11.8f;
constexpr float largestDeckScale = 1.3f;
// Must stay in falling order, as largestScale takes the first entry that fits.
constexpr float objectScales[] = {1.6f, 1.4f, 1.2f, 1, 0.8f, 0.6f, 0.4f};

/// A row with its positions as distances from the equals sign, and how far out it reaches.
struct Outwards {
    std::vector<RowSlot> slots;
    float length = 0;
};

Outwards lineUp(const std::vector<RowItem>& items, Side side, float scale) {
    const float gap = (3 - cardSize) * scale;
    Outwards row;
    for (const RowItem& item : items) {
        const Rect& covers = item.footprint;
        const float inwards = (side == Side::Left ? covers.max.x : -covers.min.x) * scale;
        const float x = row.slots.empty() ? std::max(item.single ? 2.5f : 3, equalsEdge + inwards)
                                          : row.length + gap + inwards;
        row.slots.push_back({x, row.length + gap / 2});
        row.length = x - inwards + covers.width() * scale;
    }
    return row;
}

Rect shifted(Rect rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect keptWithin(Rect area, Rect rect) {
    const Vec2 half = rect.size() / 2;
    return Rect::around(clampedTo({area.min + half, area.max - half}, rect.centre()), rect.size());
}

/// Parts two rectangles by the shortest way that the area has room for.
void pushApart(Rect& a, Rect& b, Rect area) {
    constexpr float gap = 0.9f;
    const Vec2 between = b.centre() - a.centre();
    const Vec2 needed = (a.size() + b.size()) / 2 + Vec2{gap, gap};
    const Vec2 depth = needed - Vec2{std::abs(between.x), std::abs(between.y)};
    if (depth.x <= 0 || depth.y <= 0)
        return;
    // Two single cards 2 apart at one height need 2.7, so the depth is (0.7, 2.7) and each moves
    // 0.35 sideways. Where the area is too narrow for both, they part vertically, or keptWithin
    // would press them together again.
    const bool sideways = depth.x < depth.y && a.width() + b.width() + gap <= area.width();
    const Vec2 push =
        sideways ? Vec2{std::copysign(depth.x, between.x), 0} : Vec2{0, std::copysign(depth.y, between.y)};
    a = shifted(a, -push / 2);
    b = shifted(b, push / 2);
}

/// Cards are only larger than their own size while that leaves free cloth to drop others on.
bool roomy(const std::vector<ScatteredItem>& items, Side side, float scale) {
    float taken = 0;
    for (const ScatteredItem& item : items) {
        const Rect padded = item.covers(scale).grown(scale / 2);
        taken += padded.width() * padded.height();
    }
    // The limit is 0.8 * 12.5 * 9.4 = 94. At scale 1.4 a padded single takes 3.92 * 3.92, about
    // 15.4, so six pass and seven do not.
    return scale <= 1 || taken <= 0.8f * sideArea(side).width() * sideArea(side).height();
}

// Takes a copy of the items, since it moves them before testing. Its margin is smaller than the
// gap pushApart aims for, so a layout that has not quite settled can still pass.
bool apartOnceSpread(std::vector<ScatteredItem> items, Side side, float scale) {
    const std::vector<Vec2> positions = spreadOut(items, side, scale);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].position = positions[i];
        const Rect own = items[i].covers(scale);
        const auto meets = [&](const ScatteredItem& other) {
            return !own.grown(0.3f * scale).intersection(other.covers(scale)).empty();
        };
        if (own.width() > sideArea(side).width() || std::any_of(items.begin(), items.begin() + i, meets))
            return false;
    }
    return true;
}

float largestScale(float limit, const auto& fits) {
    for (float scale : objectScales)
        if (scale <= limit && fits(Side::Left, scale) && fits(Side::Right, scale))
            return scale;
    // Returned even though nothing fitted: linearRow then breaks the row into lines, and spreadOut
    // may leave overlaps.
    return std::ranges::min(objectScales);
}

/// The lines of a long row, in turn below and above the first, as offsets from its middle.
class LineStack {
public:
    explicit LineStack(float gap) : gap_(gap) {}

    /// The offset of the next line, which reaches that far above and below its middle.
    float add(float top, float bottom) {
        // With edges at 0.9 and -0.9 and a gap of 1.2, the second line gets -0.9 - 1.2 - 0.9 = -3
        // and the third gets 3.
        float offset = 0;
        if (lines_++ == 0) {
            above_ = top;
            below_ = bottom;
        } else if (lines_ % 2 == 0) {
            offset = below_ - gap_ - top;
            below_ = offset + bottom;
            lowest_ = {offset, bottom};
        } else {
            offset = above_ + gap_ - bottom;
            above_ = offset + top;
            highest_ = {offset, top};
        }
        return offset;
    }

    /// By how much the offsets shrink so that the lines stay within the area, closing up when they must.
    float closeUp(Rect area) const {
        const float roomAbove = area.max.y - linearRowY, roomBelow = area.min.y - linearRowY;
        float factor = 1;
        // Only offsets shrink, not the lines themselves, so the edge is taken off the room first.
        // With 4.2 above, a line at offset 4 with edge 1 gives (4.2 - 1) / 4 = 0.8 and moves to
        // 3.2. The offset test also keeps a lone line from dividing by zero.
        if (highest_.offset > 0 && above_ > roomAbove)
            factor = std::min(factor, (roomAbove - highest_.edge) / highest_.offset);
        if (lowest_.offset < 0 && below_ < roomBelow)
            factor = std::min(factor, (roomBelow - lowest_.edge) / lowest_.offset);
        return std::max(factor, 0.f);
    }

private:
    struct Line {
        float offset = 0;
        /// Its outer edge, from its middle.
        float edge = 0;
    };

    float gap_;
    int lines_ = 0;
    /// The edges of all the lines so far.
    float above_ = 0, below_ = 0;
    /// Those that reach furthest out.
    Line highest_, lowest_;
};

} // namespace

Rect sideArea(Side side) {
    constexpr float bottom = -2.2f, top = 7.2f;
    return side == Side::Left ? Rect{{-outerEdge, bottom}, {-innerEdge, top}}
                              : Rect{{innerEdge, bottom}, {outerEdge, top}};
}

// If the area's minimum exceeds its maximum, the minimum wins. keptWithin relies on this for
// rectangles larger than the area, where std::clamp would be undefined.
Vec2 clampedTo(Rect area, Vec2 point) {
    return {std::max(area.min.x, std::min(point.x, area.max.x)),
            std::max(area.min.y, std::min(point.y, area.max.y))};
}

// The index may be one past the last card, as nextCardOffset uses it. Two cards stand at -1.1 and
// 1.1 and the next place is at 3.3; once a third has joined, the row is centred anew and that card
// stands at 2.2.
Vec2 cardOffset(const Term& term, Row row, int index) {
    const float middle = (static_cast<float>(term[row].size()) - 1) / 2;
    const float y = term.lower.empty() ? 0 : row == Row::Upper ? rowHeight : -rowHeight;
    return {(index - middle) * rowPitch, y};
}

Vec2 nextCardOffset(const Term& term, Row row) {
    if (term[row].empty())
        return {0, row == Row::Upper ? rowHeight : -divisorDrop};
    return cardOffset(term, row, static_cast<int>(term[row].size()));
}

Rect footprintOf(const Term& term, std::optional<Row> blank) {
    Rect centres;
    for (Row row : bothRows)
        for (int i = 0; i < std::ssize(term[row]); ++i)
            centres = centres.including(cardOffset(term, row, i));
    if (blank)
        centres = centres.including(nextCardOffset(term, *blank));
    return centres.grown(cardSize / 2);
}

std::vector<RowSlot> linearRow(const std::vector<RowItem>& items, Side side, float scale) {
    const float gap = (3 - cardSize) * scale;
    const float outwards = side == Side::Left ? -1 : 1;
    std::vector<RowSlot> slots;
    LineStack stack{gap};
    for (auto first = items.begin(); first != items.end();) {
        // A line takes at least one term, however long, or the loop would not advance. At scale 1
        // four singles end at 12.4 and a fifth would reach 15.4, past 13.4, so it opens the next
        // line.
        auto end = first + 1;
        while (end != items.end() && lineUp({first, end + 1}, side, scale).length <= outerEdge)
            ++end;
        float top = 0, bottom = 0;
        for (auto item = first; item != end; ++item) {
            top = std::max(top, item->footprint.max.y * scale);
            bottom = std::min(bottom, item->footprint.min.y * scale);
        }
        const float offset = stack.add(top, bottom);
        const Outwards row = lineUp({first, end}, side, scale);
        for (std::size_t i = 0; i < row.slots.size(); ++i, ++first) {
            const float inwards =
                (side == Side::Left ? first->footprint.max.x : -first->footprint.min.x) * scale;
            // The first term of a later line has its plus sign before it.
            const float plusX = i == 0 ? row.slots[i].x - inwards - gap / 2 : row.slots[i].plusX;
            // For now y is only the offset from the first line; the real height has to wait until
            // all lines are stacked.
            slots.push_back({outwards * row.slots[i].x, outwards * plusX, offset});
        }
    }
    const float closeUp = stack.closeUp(sideArea(side));
    for (RowSlot& slot : slots)
        slot.y = linearRowY + slot.y * closeUp;
    return slots;
}

float fittingScale(const Sides<std::vector<RowItem>>& rows) {
    return largestScale(largestRowScale, [&](Side side, float scale) {
        return lineUp(rows[side], side, scale).length <= outerEdge;
    });
}

Rect ScatteredItem::covers(float scale) const {
    return {position + footprint.min * scale, position + footprint.max * scale};
}

std::vector<Vec2> spreadOut(const std::vector<ScatteredItem>& items, Side side, float scale) {
    const Rect area = sideArea(side);
    std::vector<Rect> rects;
    for (const ScatteredItem& item : items)
        rects.push_back(item.covers(scale));

    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                pushApart(rects[i], rects[j], area);
        // Can push rectangles together again, hence the many rounds. Coming last, it leaves every
        // term that fits the area inside it.
        for (Rect& rect : rects)
            rect = keptWithin(area, rect);
    }

    std::vector<Vec2> positions;
    for (std::size_t i = 0; i < items.size(); ++i)
        positions.push_back(rects[i].min - items[i].footprint.min * scale);
    return positions;
}

float scatteredScale(const Sides<std::vector<ScatteredItem>>& sides) {
    return largestScale(largestScatteredScale, [&](Side side, float scale) {
        return roomy(sides[side], side, scale) && apartOnceSpread(sides[side], side, scale);
    });
}

float deckScale(int count) {
    // Up to four cards get 1.3, five get 11.8 / 10.5, about 1.12. For an empty deck the float
    // division gives infinity, which min turns into 1.3.
    return std::min(largestDeckScale, deckWidth / (deckPitch * count));
}

Vec2 deckSlot(int index, int count) {
    // Three cards stand at -2.73, 0 and 2.73. Dividing by 2.f keeps the half that centres an even
    // count.
    return {(index - (count - 1) / 2.f) * deckPitch * deckScale(count), deckY};
}

float deckLength(int count) {
    return (count * deckPitch - m_bottomcardOffset) * deckScale(count);
}

} // namespace tolvan::cardalgebra
