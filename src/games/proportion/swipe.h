#pragma once

#include "engine/base/math.h"

#include <optional>

namespace tolvan::proportion {

/// The way that a chunk's front moves.
enum class Turn { Left = 1, Right = -1 };

/// The turn asked for by a touch between two world points: none unless it is longer than a unit and
/// leans to one side.
inline std::optional<Turn> swipeBetween(Vec2 first, Vec2 last) {
    if ((last - first).length() <= 1 || first.x == last.x)
        return std::nullopt;
    return last.x < first.x ? Turn::Left : Turn::Right;
}

} // namespace tolvan::proportion
