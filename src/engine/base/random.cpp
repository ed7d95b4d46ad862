/*
 * Derives each draw from `next`, which advances the one state, so the order of calls decides the
 * results.
 */
#include "engine/base/random.h"

#include <cmath>

namespace tolvan {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::integer(int least, int bound) {
    const std::int64_t count = std::int64_t{bound} - least;
    // The count is 64-bit because bounds far apart would overflow an int. For 2 to 5, a raw draw
    // of 10 gives 2 + 10 % 3 = 3.
    return count <= 0 ? least : static_cast<int>(least + static_cast<std::int64_t>(next() % count));
}

float Random::real(float least, float most) {
    // The top 24 bits fit a float exactly and make a fraction below 1.
    return mix(least, most, static_cast<float>(next() >> 40) / (1 << 24));
}

Vec2 Random::inUnitCircle() {
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(real(0, 1));
    return Vec2::direction(real(0, 360)) * radius;
}

} // namespace tolvan
