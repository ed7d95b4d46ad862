#include "games/cardalgebra/board/grid_genrator.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

/// What should be free around a point.
constexpr Vec2 room{5, 4.6f};

float overlapAt(Vec2 point, const std::vector<Rect>& taken) {
    float area = 0;
    for (const Rect& rect : taken)
        if (const Rect shared = rect.intersection(Rect::around(point, room)); !shared.empty())
            area += shared.width() * shared.height();
    return area;
}

} // namespace

GridGenrator::GridGenrator(Side side) {
    for (float x = 3; x < 12; ++x)
        for (float y = 0.5f; y < 6; ++y)
            m_allPoints.push_back({side == Side::Left ? -x : x, y});
}

Vec2 GridGenrator::_GetPosition(const std::vector<Rect>& taken, Random& random) {
    random.shuffle(m_allPoints);
    return *std::ranges::min_element(m_allPoints, {}, [&](Vec2 point) { return overlapAt(point, taken); });
}

} // namespace tolvan::cardalgebra
