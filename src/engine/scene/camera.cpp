/*
 * Converts between world units and pixels and fits a canvas to the camera's view. `project` does
 * the arithmetic for both directions: `toWorld` inverts it on a plane at the given depth, and
 * `view` applies that to two corners.
 */
#include "engine/scene/camera.h"

#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace tolvan {

Projection Camera::project(const Matrix& world) const {
    const float halfHeight = screen().designSize().y * screen().pixelsPerCanvasUnit() / 2;
    // Pixels for each world unit, before any division by depth: a half height of 300 pixels and an
    // orthographic size of 5 give 60.
    const float zoom = halfHeight / (perspective ? std::tan(radians(fieldOfView / 2)) : orthographicSize);
    const Vec2 centre = screen().size / 2;
    const Vec3 offset = world.origin - object().position;
    // Dividing by the origin's depth keeps planes that face the camera affine with a weight of exactly 1.
    const float depth = perspective ? offset.z : 1;
    const auto homogeneous = [&](Vec3 v, float weight) {
        // Pixels count downwards, hence the negated y.
        return Vec3{v.x * zoom / depth + centre.x * weight, -v.y * zoom / depth + centre.y * weight, weight};
    };
    const auto axis = [&](Vec3 v) { return homogeneous(v, perspective ? v.z / depth : 0); };
    return {axis(world.right), axis(world.up), homogeneous(offset, 1)};
}

Vec2 Camera::toPixel(Vec3 world) const {
    return project({.origin = world})({});
}

Vec3 Camera::toWorld(Vec2 pixel, float z) const {
    return {project({.origin = {0, 0, z}}).unproject(pixel), z};
}

Rect Camera::view(float z) const {
    const Rect pixels = screen().viewport();
    // The lower left corner in the world has the greatest pixel y.
    return {toWorld({pixels.min.x, pixels.max.y}, z).xy(), toWorld({pixels.max.x, pixels.min.y}, z).xy()};
}

void Canvas::cover() {
    constexpr float distance = 10;
    const Camera& camera = scene().camera();
    const float halfHeight =
        camera.perspective ? distance * std::tan(radians(camera.fieldOfView / 2)) : camera.orthographicSize;
    object().position = camera.object().position + Vec3{0, 0, distance};
    // Scales the design height to the visible height: at distance 10 and a field of view of 90
    // degrees, that is 20 units.
    object().sized(screen().canvasSize()).scaled(2 * halfHeight / screen().designSize().y);
}

Object& addCanvas(Object& parent, std::string name) {
    Object& canvas = parent.addChild(std::move(name)).onLayer(layer::canvas);
    canvas.add<Canvas>().cover();
    return canvas;
}

} // namespace tolvan
