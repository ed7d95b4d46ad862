/*
 * Pure calculations on lists of sequence numbers and heights, with no state between calls.
 */
#include "games/conversion/tower_order.h"

#include <algorithm>
#include <cmath>

namespace tolvan::conversion {

bool isValidSequence(const std::vector<int>& sequences) {
    return std::ranges::is_sorted(sequences);
}

// Each later block that is smaller pushes the slot up, each earlier one that is larger pulls it
// down, and equals do neither. In {1, 4, 2, 3}, dropping at slot 1 gives 3.
int rightfulSlot(const std::vector<int>& sequences, int dropped) {
    int slot = dropped;
    for (int other = 0; other < std::ssize(sequences); ++other) {
        slot += other > dropped && sequences[other] < sequences[dropped];
        slot -= other < dropped && sequences[other] > sequences[dropped];
    }
    return slot;
}

int gapFor(float y, const std::vector<float>& heights, int gap) {
    // The list must hold at least one height, since the nearest is dereferenced below.
    const auto nearest =
        std::ranges::min_element(heights, {}, [y](float height) { return std::abs(height - y); });
    const int slot = static_cast<int>(nearest - heights.begin());
    return *nearest < y ? slot + 1 : std::min(gap, slot);
}

} // namespace tolvan::conversion
