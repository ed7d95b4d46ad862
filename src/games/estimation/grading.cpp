/*
 * Turns a place on the line into a point, a distance into a grade, and an index into a kind of
 * mark.
 */
#include "games/estimation/grading.h"

#include "engine/base/math.h"

#include <cmath>

namespace tolvan::estimation {

int nearestPoint(float place) {
    // 14.5 gives 14, and 14.6 gives 15.
    return truncate(std::ceil(place - 0.5f));
}

Grade gradeOf(int chosen, int right) {
    const int Diffrence = std::abs(chosen - right);
    return Diffrence <= 1 ? Grade::Bullseye : Diffrence <= 3 ? Grade::Nice : Grade::Wrong;
}

Mark markOf(int index, const Marker_graps& gaps) {
    // With gaps of 10, 5 and 1, point 15 lies 5 past its label and is Middle, while 13 is Small.
    // Without a big gap, point 0 alone is Large.
    const int sinceLabel = gaps.big > 0 ? index % gaps.big : index;
    if (sinceLabel == 0)
        return Mark::Large;
    if (gaps.small > 0 && sinceLabel % gaps.small == 0)
        return Mark::Middle;
    return gaps.tiny > 0 ? Mark::Small : Mark::Hidden;
}

} // namespace tolvan::estimation
