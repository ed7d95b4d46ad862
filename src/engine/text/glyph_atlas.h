#pragma once

#include "engine/text/fonts.h"

#include <deque>
#include <memory>
#include <unordered_map>

namespace tolvan {

class Texture;

/// The glyphs drawn lately, packed into a few textures. When they are full the oldest texture is let go
/// rather than written over, so a draw list that still uses it stays right.
class GlyphAtlas {
public:
    /// The most pixels to the em that a glyph may be asked for.
    static constexpr float largestSize = 256;

    struct Entry {
        /// Empty for a blank glyph.
        std::shared_ptr<Texture> texture;
        Rect texels;
        /// Where the texels lie from the glyph's origin, in pixels with y up.
        Rect extent;
    };

    static GlyphAtlas& shared();

    /// The glyph as `fonts::render` makes it, with `rim` and `shift` rounded to quarter pixels. The entry
    /// is valid until the next call.
    const Entry& find(fonts::Glyph glyph, float size, float rim, float shift);
    /// Counts the times that glyphs were let go. Between two changes, a glyph is found where it was.
    std::uint64_t evictions() const { return evictions_; }

private:
    Entry add(const fonts::GlyphImage& image);
    void openPage();

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::deque<std::shared_ptr<Texture>> pages_;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
    std::uint64_t evictions_ = 0;
};

} // namespace tolvan
