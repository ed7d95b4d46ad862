/*
 * Cuts a chapter into pages and works out how far to scroll for a button.
 */
#include "home/map_layout.h"

#include "engine/base/math.h"

namespace tolvan {

std::vector<std::vector<Games>> splitIntoPages(const std::vector<Games>& activities) {
    constexpr std::size_t mostOnOnePage = 20;
    constexpr std::size_t firstOfTwoPages = 15;
    if (activities.size() <= mostOnOnePage)
        return {activities};
    const auto cut = activities.begin() + firstOfTwoPages;
    return {{activities.begin(), cut}, {cut, activities.end()}};
}

float scrollFractionFor(float position, float mapLength, std::size_t pageCount) {
    if (pageCount < 2)
        return 0;
    const float range = mapLength * (pageCount - 1) / pageCount;
    // Two pages 3840 long have a range of 1920: position 480 or less gives 0, 1440 gives 0.5, and
    // 2400 or more gives 1.
    return clamp01((position - range / (2 * pageCount)) / range);
}

} // namespace tolvan
