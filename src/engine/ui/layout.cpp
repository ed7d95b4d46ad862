/*
 * Arranges children in two passes: rowsOf() splits them into rows and measures these, then
 * arrange() fits the object to the total, if asked, and places the members from the top down.
 * Nothing is kept between calls.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace tolvan {
namespace {

struct Row {
    std::vector<Object*> members;
    Vec2 size;
};

std::vector<Row> rowsOf(const Object& parent, int columns, float gap) {
    std::vector<Row> rows;
    for (Object* child : parent.children()) {
        if (!child->active() || child->anchorMin != child->anchorMax)
            continue;
        // The width starts at minus one gap to cancel the gap added before the first member: 30
        // and 50 with a gap of 10 make 90.
        if (rows.empty() || std::ssize(rows.back().members) >= columns)
            rows.push_back({{}, {-gap, 0}});
        Row& row = rows.back();
        const Vec2 size = child->size();
        row.members.push_back(child);
        row.size = {row.size.x + gap + size.x, std::max(row.size.y, size.y)};
    }
    return rows;
}

} // namespace

void Layout::arrange() {
    const std::vector<Row> rows = rowsOf(object(), columns, spacing.x);
    Vec2 whole{0, rows.empty() ? 0 : -spacing.y};
    for (const Row& row : rows)
        whole = {std::max(whole.x, row.size.x), whole.y + spacing.y + row.size.y};
    if (fitsWidth)
        object().sizeDelta.x = whole.x + padding.left + padding.right;
    if (fitsHeight)
        object().sizeDelta.y = whole.y + padding.top + padding.bottom;

    // Read after the fitting, which changes this rectangle.
    const Rect outer = object().rect();
    const Rect inner{outer.min + Vec2{padding.left, padding.bottom},
                     outer.max - Vec2{padding.right, padding.top}};
    // With 40 units to spare, alignment.y of 1 leaves them all below, 0.5 puts 20 above and 0 all
    // 40.
    float top = inner.max.y - (inner.height() - whole.y) * (1 - alignment.y);
    for (const Row& row : rows) {
        float left = inner.min.x + (inner.width() - row.size.x) * alignment.x;
        for (Object* member : row.members) {
            const Vec2 size = member->size();
            const Vec2 corner{left, top - row.size.y + (row.size.y - size.y) * alignment.y};
            // The corner is the lower left one, while a position refers to the pivot.
            member->setLocalPosition({corner + size * member->pivot, member->position.z});
            left += size.x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

} // namespace tolvan
