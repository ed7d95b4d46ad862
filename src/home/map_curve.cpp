/*
 * Turns control points into a dense polyline and keeps the running length at each sample, so that
 * a distance along the road can be found by binary search.
 */
#include "home/map_curve.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr int samplesPerSpan = 16;

/// The span from `b` to `c`, with `a` before it and `d` after it.
Vec2 catmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // Gives b at t = 0 and c at t = 1, so neighbouring spans meet.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

} // namespace

MapCurve::MapCurve(const std::vector<Vec2>& controlPoints) : samples_{controlPoints.at(0)}, distances_{0} {
    const std::size_t last = controlPoints.size() - 1;
    for (std::size_t span = 0; span < last; ++span) {
        const Vec2 before = controlPoints[span == 0 ? 0 : span - 1];
        const Vec2 after = controlPoints[std::min(span + 2, last)];
        for (int step = 1; step <= samplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / samplesPerSpan;
            const Vec2 point = catmullRom(before, controlPoints[span], controlPoints[span + 1], after, t);
            // The distance goes in first, while samples_.back() is still the previous point.
            distances_.push_back(length() + (point - samples_.back()).length());
            samples_.push_back(point);
        }
    }
}

Vec2 MapCurve::pointAt(float distance) const {
    // Finds the first sample strictly beyond the distance, so the divisor below is above zero even
    // where samples coincide.
    const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
    if (next == distances_.begin())
        return samples_.front();
    if (next == distances_.end())
        return samples_.back();
    const std::size_t i = next - distances_.begin();
    return mix(samples_[i - 1], samples_[i], (distance - next[-1]) / (*next - next[-1]));
}

std::vector<Vec2> MapCurve::positions(std::size_t count) const {
    std::vector<Vec2> points;
    // With a count of 1 the first point is already the last, so nothing is divided by count - 1.
    for (std::size_t i = 1; i <= count; ++i)
        points.push_back(i == count ? samples_.back() : pointAt(length() * (i - 1) / (count - 1)));
    return points;
}

} // namespace tolvan
