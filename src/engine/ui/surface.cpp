/*
 * Dims flat sides by how squarely they face a light, and makes those facing away from the camera
 * fully transparent so that they drop out.
 */
#include "engine/ui/surface.h"

#include "engine/scene/scene.h"

namespace tolvan {

float Light::brightness(Vec3 outward) const {
    const Vec3 rays = object().worldRotation() * Vec3{0, 0, 1};
    // With intensity 1 and ambient 0.5, a side facing the light gets 1, and one edge-on or turned
    // away gets 0.5.
    return clamp01(intensity * mix(ambient, 1.f, clamp01(-dot(outward, rays))));
}

void Surface::adjust(Placement& placement) const {
    // A side seen almost edge-on is thinner than a pixel.
    constexpr float edgeOn = 0.005f;
    const Camera& camera = scene().camera();
    const Vec3 inward = placement.world.forward.normalized();
    const Vec3 sight =
        camera.perspective ? (placement.world.origin - camera.object().position).normalized() : Vec3{0, 0, 1};
    if (dot(inward, sight) < edgeOn)
        placement.tint.a = 0;
    else if (light_)
        placement.tint = placement.tint.shaded(light_->brightness(-inward));
}

} // namespace tolvan
