#pragma once

#include "engine/ui/visual.h"

namespace tolvan {

class Painter;

/// Something drawn in its object's rectangle. Graphics never catch the pointer; see `Blocker`.
class Graphic : public Visual {
public:
    Color color;

    Graphic* asGraphic() final { return this; }
    /// The painter is set up for the object's own units and already carries its ancestors' opacity.
    virtual void draw(Painter& painter, Rect rect) = 0;
};

/// A graphic drawn by a function, for shapes that need no component of their own.
class Drawing : public Graphic {
public:
    using Paint = std::function<void(Painter& painter, Rect rect, Color color)>;

    explicit Drawing(Paint paint) : paint_(std::move(paint)) {}
    void draw(Painter& painter, Rect rect) override { paint_(painter, rect, color); }

private:
    Paint paint_;
};

} // namespace tolvan
