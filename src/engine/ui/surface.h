#pragma once

#include "engine/ui/visual.h"

namespace tolvan {

/// A distant light that shines along its object's +z axis.
class Light : public Component {
public:
    float intensity = 1;
    /// The share of the light that reaches a surface turned away from it.
    float ambient = 0.5f;

    /// How bright a surface is that looks in the direction `outward`, a unit vector.
    float brightness(Vec3 outward) const;
};

/// Makes its object's xy plane one flat side of a solid, with +z pointing inwards. All that is drawn on it
/// is shaded by a light, and left out when the camera is behind it. There is no depth buffer: the sides of
/// a convex solid need no order, but whole solids must be drawn from the farthest to the nearest.
class Surface : public Visual {
public:
    explicit Surface(Ref<Light> light) : light_(std::move(light)) {}

    void adjust(Placement& placement) const override;

private:
    Ref<Light> light_;
};

} // namespace tolvan
