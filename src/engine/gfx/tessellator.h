#pragma once

#include "engine/gfx/draw_list.h"

#include <initializer_list>

namespace tolvan {

/// Cuts one shape, given in a drawing's own units, into quads in window pixels. Edges are made smooth by
/// a fringe, one pixel wide, that fades to nothing.
class Tessellator {
public:
    /// A place along one axis of a grid, and the texture coordinate there.
    struct Stop {
        float at = 0;
        float uv = 0;
        float coverage = 1;
    };

    /// The grid lines of one axis, in rising order.
    class Stops {
    public:
        Stops(std::initializer_list<Stop> stops);

        std::span<Stop> all() { return {stops_.data(), count_}; }
        /// Turns each end into a fade that reaches `reach` to either side of it.
        void feather(float reach);

    private:
        std::array<Stop, 6> stops_;
        std::size_t count_;
    };

    /// How a grid meets the window's pixels.
    enum class Fit {
        Free,    ///< As it lies, with no fringe: for what has a transparent margin.
        Picture, ///< Moved onto whole pixels when a texel is a pixel, which keeps it sharp.
        Snapped, ///< Every line on a whole pixel.
    };

    /// The list and the projection must outlive the tessellator.
    Tessellator(DrawList& list, const Projection& projection, Rect clip,
                const std::shared_ptr<Texture>& texture, Pixel color);

    /// Makes a grid's colour change from the given one at its bottom to this at its top.
    void shadeTo(Pixel top) { topColor_ = top; }
    /// Also appends every quad given to the list, as given, to `quads`.
    void copyInto(std::vector<Quad>& quads) { copies_ = &quads; }

    /// A rectangle cut into cells. One that stands upright in the window needs no fringe.
    void grid(Stops columns, Stops rows, Fit fit);
    /// The inside of a convex outline.
    void convex(std::span<const Vec2> outline);
    /// The inside of an outline all of which is in sight of its first point. The texture fills `picture`.
    void fan(std::span<const Vec2> outline, Rect picture = {{0, 0}, {1, 1}});

    /// Joins four corners that are in the drawing's units.
    void patch(const Quad& corners);
    /// The colour where a shape covers only that much of a pixel.
    Pixel faded(float coverage) const;

private:
    void uprightGrid(Stops& columns, Stops& rows, Fit fit);
    Pixel rowColor(std::span<const Stop> rows, std::size_t row) const;
    /// Draws an outline's fringe and returns what is left to fill.
    std::vector<Vertex> fringe(std::span<const Vec2> outline, Rect picture);
    Vertex projected(Vertex vertex) const;
    void add(const Quad& quad);
    int subdivisions(const Quad& corners) const;

    DrawList& list_;
    const Projection& projection_;
    Rect clip_;
    std::shared_ptr<Texture> texture_;
    Pixel color_;
    Pixel topColor_;
    std::vector<Quad>* copies_ = nullptr;
};

/// How a drawing's two axes lie in the window near a point: the pixels that one unit of each goes.
struct PixelAxes {
    PixelAxes(const Projection& projection, Vec2 point);

    /// The pixels that a unit square covers.
    float area() const;

    Vec2 right;
    Vec2 up;
};

constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How many straight pieces make an arc look round.
int arcPieces(float radiusInPixels, float degrees);

} // namespace tolvan
