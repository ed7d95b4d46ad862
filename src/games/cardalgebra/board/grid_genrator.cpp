/*
 * Finds a spot for a new term by measuring, for each point of a fixed grid of 9 by 7, how much of
 * a box around it is already covered, and taking the least covered.
 */
#include "games/cardalgebra/board/grid_genrator.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

/// What should be free around a point.
constexpr float m_boxColliderX = 5;
constexpr float m_boxColliderY = 4.6f;

/// How much of the box around a point is taken.
float _CheckForOverlap(Vec2 point, const std::vector<Rect>& taken) {
    const Rect box = Rect::around(point, {m_boxColliderX, m_boxColliderY});
    float area = 0;
    // Rectangles are added up one by one, so where two of them overlap the shared part counts
    // twice.
    for (const Rect& rect : taken)
        if (const Rect shared = rect.intersection(box); !shared.empty())
            area += shared.width() * shared.height();
    return area;
}

} // namespace

GridGenrator::GridGenrator(Side side) {
    for (float x = 3; x < 12; ++x)
        for (float y = -0.5f; y < 6; ++y)
            m_allPoints.push_back({side == Side::Left ? -x : x, y});
}

Vec2 GridGenrator::_GetPosition(const std::vector<Rect>& taken, Random& random) {
    // min_element returns the first of equal points, so shuffling beforehand is what makes the
    // choice among equally free points random.
    random.shuffle(m_allPoints);
    return *std::ranges::min_element(m_allPoints, {},
                                     [&](Vec2 point) { return _CheckForOverlap(point, taken); });
}

} // namespace tolvan::cardalgebra
