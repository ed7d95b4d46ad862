#pragma once

#include "engine/gfx/bitmap.h"

#include <span>
#include <vector>

namespace tolvan {

/// The whole numbers from `begin` up to, but without, `end`.
struct Interval {
    int begin = 0;
    int end = 0;

    constexpr bool empty() const { return end <= begin; }
    constexpr int size() const { return end - begin; }
    constexpr bool operator==(const Interval&) const = default;
    /// The smallest interval that holds both.
    Interval joined(Interval other) const;
};

/// Pixels that quads are filled from, with what the backends need to know to draw them quickly.
class Texture {
public:
    /// Transparent, to be filled by `write`.
    Texture(int width, int height);
    explicit Texture(Bitmap bitmap);

    /// Sets a block to white with the given coverage: `width * height` bytes, top row first. What
    /// falls outside the texture is left out.
    void write(int x, int y, int width, int height, const std::uint8_t* coverage);

    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }
    const Bitmap& bitmap() const { return bitmap_; }
    bool opaque() const { return opaque_; }
    /// The columns outside which a row is transparent.
    Interval inkedColumns(int row) const { return inked_[row]; }
    /// The columns and the rows outside which the whole texture is transparent.
    Interval inkedColumns() const { return inkedColumns_; }
    Interval inkedRows() const { return inkedRows_; }
    /// Whether each row is of one colour throughout, as in a gradient from top to bottom.
    bool plainRows() const { return plainRows_; }
    /// Whether every row is the same, as in a gradient from side to side.
    bool alikeRows() const { return alikeRows_; }
    /// The columns from the first to the last in which a row differs from the one below it, outside which
    /// mixing the two gives the row itself; none for the last row. In a written texture, all of them.
    Interval unlikeBelow(int row) const { return unlikeBelow_[row]; }
    /// Texels that are all opaque.
    struct Block {
        Interval columns;
        Interval rows;

        bool operator==(const Block&) const = default;
    };
    /// A few large blocks of opaque texels, as a quick search finds them: through a panel's middle, its
    /// sides and its top and bottom. None for a texture that has been written.
    std::span<const Block> opaqueBlocks() const { return opaqueBlocks_; }
    /// Large blocks of texels of one colour through the middle, as of a plain panel: one grown first up and
    /// down, one first sideways, which differ where the panel's corners are rounded. None where there are
    /// none, and for a texture that has been written. All are of one colour, `flatColor`.
    std::span<const Block> flatBlocks() const { return flatBlocks_; }
    Pixel flatColor() const { return flatColor_; }
    /// The rows written since the last call, for keeping a copy on the graphics card up to date.
    Interval takeChangedRows();
    /// Tells this texture's pixels apart from those of any other texture, and from its own before each
    /// `write`, so that a frame can tell whether its pixels are still those of an earlier one.
    std::uint64_t version() const { return version_; }

private:
    Bitmap bitmap_;
    std::vector<Interval> inked_;
    std::vector<Interval> unlikeBelow_;
    Interval inkedColumns_;
    Interval inkedRows_;
    Interval changedRows_;
    std::vector<Block> opaqueBlocks_;
    std::vector<Block> flatBlocks_;
    Pixel flatColor_ = 0;
    std::uint64_t version_;
    bool opaque_ = false;
    bool plainRows_ = false;
    bool alikeRows_ = false;
};

} // namespace tolvan
