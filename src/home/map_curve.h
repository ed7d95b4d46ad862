#pragma once

#include "engine/base/math.h"

#include <vector>

namespace tolvan {

/// A Catmull-Rom spline through control points, measured along its length.
class MapCurve {
public:
    /// At least one point.
    explicit MapCurve(const std::vector<Vec2>& controlPoints);

    float length() const { return distances_.back(); }
    Vec2 pointAt(float distance) const;
    /// Positions at equal distances from the start to the end. A single one lies at the end.
    std::vector<Vec2> positions(std::size_t count) const;

private:
    std::vector<Vec2> samples_;
    /// From the start to each sample.
    std::vector<float> distances_;
};

} // namespace tolvan
