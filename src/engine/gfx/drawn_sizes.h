#pragma once

#include "engine/gfx/kept_drawings.h"
#include "engine/gfx/texture.h"

#include <span>
#include <vector>

namespace tolvan {

/// Upright textured rectangles as they were drawn before: for each of their pixels the filtered texels,
/// untinted, so that drawing one again the same way takes a copy or a blend. A rectangle is known by its
/// texture and by where each of its columns and rows reads, so one that only moves by whole pixels is the
/// same.
class DrawnSizes {
public:
    struct Key {
        Key(const Texture& texture, std::span<const int> columns, std::span<const int> rows);

        std::uint64_t texture;
        /// Places in 256ths of a texel.
        std::span<const int> columns;
        std::span<const int> rows;
        std::uint64_t hash;
    };

    struct Drawing {
        int width = 0;
        std::vector<Pixel> pixels;
        /// For each row the columns outside which it is transparent.
        std::vector<Interval> inked;

        Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
        const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    };

    /// The drawing made for that key, if there is one.
    const Drawing* find(const Key& key);
    /// Room for the drawing of a rectangle that was also drawn in an earlier frame, for the caller to fill;
    /// nothing the first time, when this frame has made enough, or when it would push out what this frame or
    /// the one before used.
    Drawing* add(const Key& key);
    /// Counts a frame, lets go of drawings unused for a few seconds, and keeps the rest within `budget`
    /// bytes.
    void nextFrame(std::size_t budget);

    std::size_t bytes() const { return kept_.bytes(); }

private:
    struct Entry {
        std::uint64_t texture = 0;
        std::vector<int> columns;
        std::vector<int> rows;
        Drawing drawing;
        std::size_t bytes = 0;
        long lastFrame = 0;

        bool matches(const Key& key) const;
    };

    KeptDrawings<Entry> kept_;
    /// What the drawings made in this frame take.
    std::size_t bytesMade_ = 0;
};

} // namespace tolvan
