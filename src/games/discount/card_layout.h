#pragma once

#include "engine/base/math.h"

#include <vector>

namespace tolvan::discount {

/// From one of the stall's three shelves to the next.
inline constexpr float shelfPitch = 400;

/// Where a section's cards stand, measured from the middle of the middle shelf.
struct CardLayout {
    /// Below 1 when a shelf holds more than two cards. The places are in the units so scaled.
    float scale = 1;
    /// The cards' centres, in reading order.
    std::vector<Vec2> places;
};

CardLayout layOutCards(int count);

} // namespace tolvan::discount
