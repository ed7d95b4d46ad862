#pragma once

#include "engine/gfx/painter.h"
#include "engine/ui/graphic.h"

namespace tolvan {

/// A line through points in its object's own units.
class Line : public Graphic {
public:
    Line(float width, Color lineColor) : width(width) { color = lineColor; }

    float width;
    std::vector<Vec2> points;

    void draw(Painter& painter, Rect) override { painter.line(points, width, color); }
};

} // namespace tolvan
