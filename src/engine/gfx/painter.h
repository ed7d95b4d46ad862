#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tolvan {

class Tessellator;
class Texture;

/// Draws flat things, with smooth edges, into a frame's draw list. Coordinates are the drawing's own
/// units with y up; texture coordinates run from (0, 0) at a picture's bottom left to (1, 1).
class Painter {
public:
    static constexpr Rect wholePicture{{0, 0}, {1, 1}};

    explicit Painter(DrawList& list);

    /// Rounded boxes are cut into quads once and given again while everything that they depend on stays
    /// the same. Turning that off, for comparing the two, cuts each afresh.
    static void setRemembersBoxes(bool remembers);

    void setProjection(const Projection& projection);
    const Projection& projection() const;
    /// Window pixels, from the top left, outside which nothing is drawn.
    void setClip(Rect pixels);
    /// The clip on whole pixels.
    Rect clip() const { return clip_; }
    /// Multiplies every colour from now on.
    void setTint(Color tint);
    Color tint() const { return tint_; }
    Vec2 windowSize() const;

    /// What a painter added to its list, to be added again as it was.
    struct Copy {
        std::vector<Quad> quads;
        /// Where each texture's quads begin.
        std::vector<std::pair<std::shared_ptr<Texture>, std::size_t>> runs;
    };
    /// Copies all that is drawn from now on into `copy`, which it empties, until `stopCopying`. Sprites
    /// are not for copying: a copy does not hold their pictures.
    void copyInto(Copy& copy);
    void stopCopying() { copy_ = nullptr; }
    /// Adds what a painter with the same clip copied.
    void paste(const Copy& copy);
    /// How many pixels one unit covers under the current projection.
    float pixelsPerUnit() const;

    void sprite(const Sprite& sprite, Rect rect, Color color = {}, Rect uv = wholePicture);
    /// Stretches the middle and keeps the `border` (in the drawing's units, shown `borderScale` times as
    /// large) as it is. Borders shrink when the rectangle is too small for them.
    void sliced(const Sprite& sprite, Rect rect, Insets border, Color color = {}, float borderScale = 1);
    /// The part of a sprite that a ray from its centre sweeps, anticlockwise from +x for positive angles.
    void spriteSector(const Sprite& sprite, Rect rect, float fromDegrees, float sweepDegrees,
                      Color color = {});
    /// A block of a texture, such as a glyph. `texels` are the texture's pixels from its top left, and
    /// should have a transparent pixel all round them.
    void texture(const std::shared_ptr<Texture>& texture, Rect rect, Rect texels, Color color);

    /// A rectangle with rounded corners; a radius of half the shorter side or more gives a pill.
    void box(Rect rect, Color color, float radius = 0);
    /// A rectangle that shades from one colour at its bottom to another at its top.
    void gradient(Rect rect, Color bottom, Color top);
    void convexPolygon(std::span<const Vec2> corners, Color color);
    void sector(Vec2 centre, float radius, float fromDegrees, float sweepDegrees, Color color);
    /// A line with round joints and ends.
    void line(std::span<const Vec2> points, float width, Color color, bool closed = false);

private:
    /// Whether anything of that colour within those bounds could be seen.
    bool shows(Rect bounds, Color color) const;
    /// The sprite's pixels, fine enough for the whole drawing to be shown `shownSize` units large.
    const std::shared_ptr<Texture>& pixelsOf(const Sprite& sprite, Vec2 shownSize, Vec2 near);
    std::vector<Vec2> roundedOutline(Rect rect, float radius) const;
    Tessellator tessellator(Color color, const std::shared_ptr<Texture>& texture = nullptr) const;

    DrawList& list_;
    Projection projection_;
    Rect clip_;
    Color tint_;
    Copy* copy_ = nullptr;
};

} // namespace tolvan
