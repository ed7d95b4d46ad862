#pragma once

#include "engine/gfx/bitmap.h"

#include <array>
#include <memory>

namespace tolvan {

class Picture;
class Texture;

struct Vertex {
    Vec2 position; ///< Window pixels from the top left.
    Vec2 uv;       ///< Fractions of the texture from its top left.
    Pixel color = whitePixel;
};

/// The triangles 0-1-2 and 0-2-3. A lone triangle repeats a corner.
using Quad = std::array<Vertex, 4>;

/// Whether a quad is a rectangle that starts at its top left, goes clockwise, and holds an upright
/// picture whose colour changes only from top to bottom.
bool isUpright(const Quad& quad);

/// Takes `hole` out of rectangles that do not overlap; what is left does not overlap either.
void cutOut(std::vector<Rect>& rects, Rect hole);

/// One frame's picture, from back to front, ready for the rasteriser or the graphics card.
class DrawList {
public:
    /// A run of quads that takes one draw call.
    struct Batch {
        std::shared_ptr<Texture> texture; ///< Empty for plain colour.
        std::uint64_t textureVersion = 0; ///< The texture's version when the batch began.
        Rect clip;                        ///< Whole pixels inside the window.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Quads of plain colour that one outline filled, one after another in one batch.
    struct Shape {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Starts a new frame.
    void reset(Vec2 windowSize, Color background);
    /// Leaves out a quad that is transparent, outside the clip, or nowhere (not finite, or absurdly far).
    void add(const Quad& quad, const std::shared_ptr<Texture>& texture, Rect clip);
    /// Holds a picture through the next frame, so that a sprite made afresh for each is loaded only once.
    void keep(const std::shared_ptr<Picture>& picture);
    /// Takes the quads added from `first` on for one shape, if they are of plain colour and in one batch:
    /// the rasteriser may keep what they draw, and lay that down again while they stay as they are.
    void markShape(std::size_t first);

    Vec2 size() const { return size_; }
    Pixel background() const { return background_; }
    std::span<const Batch> batches() const { return batches_; }
    std::span<const Quad> quads(const Batch& batch) const { return {&quads_[batch.first], batch.count}; }
    std::size_t drawCalls() const { return batches_.size(); }
    std::size_t quadCount() const { return quads_.size(); }
    std::span<const Quad> allQuads() const { return quads_; }
    std::span<const Shape> shapes() const { return shapes_; }

    /// The whole pixels where a quad paints over whatever lies under it, alike however that looks: an
    /// opaque upright rectangle, as far as it reads opaque texels. Empty when that is too small to matter,
    /// or when it lies outside `reach`.
    static Rect coverOf(const Quad& quad, const Batch& batch, Rect reach);

    /// A few rectangles of whole pixels outside which this frame looks exactly as the earlier one did:
    /// they hold every quad that moved, appeared, disappeared or changed, but for where an opaque quad
    /// drawn later in both frames hides it. None when both draw the same, and the whole window when their
    /// size or background differ.
    std::vector<Rect> changesSince(const DrawList& earlier) const;
    /// Whether this frame looks exactly as the earlier one did.
    bool drawsAs(const DrawList& earlier) const;

private:
    Vec2 size_;
    Pixel background_ = whitePixel;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Shape> shapes_;
    std::vector<std::shared_ptr<Picture>> pictures_;
    std::vector<std::shared_ptr<Picture>> earlierPictures_;
    /// Which frame, counted over every list, this one holds.
    long frame_ = 0;
};

} // namespace tolvan
