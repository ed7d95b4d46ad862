#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// The app's typefaces, each opened when first needed. Lengths are in ems unless they say otherwise.
namespace tolvan::fonts {

/// The height of capitals and digits.
inline constexpr float capHeight = 0.72f;

/// The symbol faces stand in for characters that the reading faces lack.
enum class Face : std::uint8_t { Regular, Bold, Symbols, BoldSymbols };

struct Glyph {
    Face face = Face::Regular;
    bool italic = false;
    std::uint16_t index = 0;
};

struct ShapedGlyph {
    Glyph glyph;
    /// The index of the character that the glyph stands for.
    std::size_t character = 0;
    Vec2 offset;
    float advance = 0;
    /// How far the ink reaches above and below the baseline.
    float ascent = 0;
    float descent = 0;
};

/// The glyphs of a text, from left to right.
std::vector<ShapedGlyph> shape(std::u32string_view text, bool bold, bool italic);

/// A glyph's coverage, row by row from the top, with an empty pixel all round. Blank glyphs have none.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// Pixels from the glyph's origin rightwards and upwards to the top left corner.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The glyph at `size` pixels to the em, grown by `rim` pixels and moved right by `shift` pixels.
GlyphImage render(Glyph glyph, float size, float rim, float shift);

} // namespace tolvan::fonts
