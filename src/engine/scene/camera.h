#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace tolvan {

/// Looks along +z from its object's position, (0, 0, -10) at first. Its size and field of view frame
/// the design area, so with the default size a world unit is 192 canvas units on every portrait screen.
class Camera : public Component {
public:
    /// Half the design area's height in world units.
    float orthographicSize = 5;
    bool perspective = false;
    /// The design area's height in degrees, in perspective.
    float fieldOfView = 60;
    Color background = Color::hex(0x241D4A);

    /// How the xy plane of an object with this world matrix appears in the window.
    Projection project(const Matrix& world) const;
    Vec2 toPixel(Vec3 world) const;
    /// Where the ray through a pixel meets the plane at depth `z`.
    Vec3 toWorld(Vec2 pixel, float z = 0) const;
    /// All that can be seen of the plane at depth `z`, in world units.
    Rect view(float z = 0) const;
};

/// Makes its object a rectangle in canvas units that covers the view, ten units in front of the camera.
class Canvas : public Component {
public:
    void cover();

protected:
    void update() override { cover(); }
    void arrange() override { cover(); }
};

Object& addCanvas(Object& parent, std::string name);

} // namespace tolvan
