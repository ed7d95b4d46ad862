#pragma once

#include "engine/text/typesetter.h"

namespace tolvan::typesetter {

/// Draws marks at the size they have on the screen, and on whole pixels when the drawing is upright.
class MarkPainter {
public:
    /// `size` is the length of an em in the painter's units.
    MarkPainter(Painter& painter, float size);

    /// Whether the text is large enough on the screen to be seen at all.
    bool visible() const;
    /// Marks are placed from here on a line's baseline.
    void setOrigin(Vec2 origin);
    /// Draws the mark grown by `rim` ems.
    void draw(const Mark& mark, Color color, float rim);

private:
    void drawGlyph(const Mark& mark, Color color, float rim);
    void drawStroke(const Mark& mark, Color color, float rim);

    Painter& painter_;
    float size_;
    float pixelsPerUnit_;
    bool upright_;
    Vec2 origin_;
};

} // namespace tolvan::typesetter
