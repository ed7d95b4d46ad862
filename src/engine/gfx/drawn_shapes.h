#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/kept_drawings.h"
#include "engine/gfx/texture.h"

#include <span>
#include <vector>

namespace tolvan {

/// Shapes of plain colour as they were drawn before, where they lay: what their quads laid over
/// transparent pixels, so that drawing one again over anything else takes a blend of each of its rows.
/// Laying those pixels over the window comes to the same as laying the quads over it one by one only where
/// no two quads reach the same pixel, so a shape whose quads overlap is only remembered as such.
class DrawnShapes {
public:
    /// A shape's quads and clip, known bit for bit, so that a drawing is found only for exactly the same
    /// numbers.
    struct Key {
        Key(std::span<const Quad> quads, Rect clip);

        std::span<const Quad> quads;
        Rect clip;
        std::uint64_t hash;
    };

    struct Drawing {
        /// The whole pixels of the window that the drawing holds.
        Interval columns;
        Interval rows;
        /// Empty where the shape's quads overlap.
        std::vector<Pixel> pixels;
        /// For each row the columns, in the window, outside which it is transparent.
        std::vector<Interval> inked;

        bool kept() const { return !pixels.empty(); }
        const Pixel* row(int y) const {
            return pixels.data() + static_cast<std::size_t>(y - rows.begin) * columns.size();
        }
    };

    /// The drawing made for that key, if there is one.
    const Drawing* find(const Key& key);
    /// Room for the drawing of a shape that was also drawn, the same, in an earlier frame, for the caller to
    /// fill with `pixels` pixels: nothing the first time, or when it would push out what this frame or the
    /// one before used.
    Drawing* add(const Key& key, std::size_t pixels);
    /// Gives back the room for the pixels of a shape found to overlap, which is drawn quad by quad.
    void leaveEmpty(const Key& key);
    /// Counts a frame, lets go of drawings unused for a few seconds, and keeps the rest within `budget`
    /// bytes.
    void nextFrame(std::size_t budget);

private:
    struct Entry {
        std::vector<Quad> quads;
        Rect clip;
        Drawing drawing;
        std::size_t bytes = 0;
        long lastFrame = 0;

        bool matches(const Key& key) const;
    };

    Entry* entryOf(const Key& key);

    KeptDrawings<Entry> kept_;
};

} // namespace tolvan
