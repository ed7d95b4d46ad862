#pragma once

#include "engine/base/random.h"
#include "games/cardalgebra/algebra/equation.h"

namespace tolvan::cardalgebra {

/// The points of one side on which a new term may be laid.
class GridGenrator {
public:
    explicit GridGenrator(Side side);

    /// A random point that is clear of everything `taken`; on a crowded side, the one with most room.
    Vec2 _GetPosition(const std::vector<Rect>& taken, Random& random);

private:
    std::vector<Vec2> m_allPoints;
};

} // namespace tolvan::cardalgebra
