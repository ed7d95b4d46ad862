/*
 * HarfBuzz decides which glyphs a text needs and where they go, and FreeType turns single glyphs
 * into images of their coverage. Both open the same font file, so a glyph index from shape means
 * the same glyph when it reaches render. shape cuts a text into runs of one face, while render
 * scales, slants and thickens an outline before it rasterises it. The opened fonts and FreeType's
 * glyph slot are shared without a lock, so calls must not overlap.
 */
#include "engine/text/fonts.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tolvan::fonts {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

constexpr float italicSlant = 0.2f;

struct Recipe {
    const char* file;
    float scale;
    // In ems. FreeType gets it as the emboldening strength, and shapeRun adds it to the advance
    // and the ascent so that layout keeps up with the heavier ink.
    float extraWeight;
};

// The symbol font is small and thin beside the reading font, so it is enlarged and thickened.
constexpr std::array<Recipe, 4> recipes{{
    {"fonts/Andika-Regular.ttf", 1, 0},
    {"fonts/Andika-Bold.ttf", 1, 0},
    {"fonts/latinmodern-math.otf", 1.08f, 0.032f},
    {"fonts/latinmodern-math.otf", 1.08f, 0.062f},
}};

FT_Library library() {
    static const Owned<FT_Library, FT_Done_FreeType> instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return Owned<FT_Library, FT_Done_FreeType>(made);
    }();
    return instance.get();
}

/// A font that cannot be read shapes and draws nothing.
struct Font {
    explicit Font(const Recipe& recipe) : extraWeight(recipe.extraWeight) {
        const std::string file = resources::path(recipe.file);
        const Owned<hb_blob_t*, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t*, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
        // A new HarfBuzz font reports lengths in design units. With 1000 units to the em and a
        // scale of 1.08, one unit is 0.00108 em.
        unit = recipe.scale / static_cast<float>(hb_face_get_upem(face.get()));

        FT_Face opened = nullptr;
        if (FT_New_Face(library(), file.c_str(), 0, &opened) != 0)
            reportFailure("Cannot read the font " + file);
        outlines.reset(opened);
    }

    bool has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper.get(), character, &glyph);
    }

    Owned<hb_font_t*, hb_font_destroy> shaper;
    Owned<FT_Face, FT_Done_Face> outlines;
    /// One unit of the font's design grid, in ems.
    float unit = 0;
    float extraWeight = 0;
};

const Font& font(Face face) {
    // The library is made first so that it outlives the fonts.
    library();
    static std::array<std::unique_ptr<Font>, recipes.size()> opened;
    // Face and recipes must keep the same order: Face::Symbols is 2 and takes the third recipe.
    const auto index = static_cast<std::size_t>(face);
    if (!opened[index])
        opened[index] = std::make_unique<Font>(recipes[index]);
    return *opened[index];
}

Face faceFor(char32_t character, bool bold) {
    const Face reading = bold ? Face::Bold : Face::Regular;
    const Face symbols = bold ? Face::BoldSymbols : Face::Symbols;
    // When both faces lack the character, the reading face supplies its missing-glyph sign. The
    // symbol font is not asked until the reading font lacks a character.
    return font(reading).has(character) || !font(symbols).has(character) ? reading : symbols;
}

void shapeRun(std::u32string_view text, std::size_t from, std::size_t to, Glyph kind,
              std::vector<ShapedGlyph>& glyphs) {
    // Beginning readers, and text that is typed out, want every letter on its own.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};

    const Font& source = font(kind.face);
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole text, not in the run, so a run that begins at 5 still
    // reports 5 for its first character.
    for (std::size_t i = from; i < to; ++i)
        hb_buffer_add(buffer.get(), text[i], static_cast<unsigned>(i));
    // Set before the guess, which fills in only what is unset; otherwise the script could choose
    // right to left.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(source.shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto ems = [&](hb_position_t length) { return static_cast<float>(length) * source.unit; };
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(source.shaper.get(), infos[i].codepoint, &ink);
        // HarfBuzz gives ink heights as negative numbers: a top of 700 and a height of -900 put
        // the bottom at -200, which is a descent of 200 units.
        const hb_position_t top = ink.y_bearing + places[i].y_offset;
        kind.index = static_cast<std::uint16_t>(infos[i].codepoint);
        glyphs.push_back({kind,
                          infos[i].cluster,
                          {ems(places[i].x_offset), ems(places[i].y_offset)},
                          ems(places[i].x_advance) + source.extraWeight,
                          ems(top) + source.extraWeight,
                          -ems(top + ink.height)});
    }
}

/// FreeType counts in 64ths of a pixel.
FT_Pos subpixels(float pixels) {
    return std::lround(pixels * 64);
}

OwnedGlyph outlineOf(Glyph glyph, float size, float shift) {
    const Font& source = font(glyph.face);
    FT_Face face = source.outlines.get();
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0)
        return nullptr;

    // FreeType matrices are 16.16 fixed point, and this one leads from design units to 64ths of a
    // pixel. At size 32 and 2048 units to the em, fixed(1) is 0x10000, so 2048 units become 2048
    // subpixels, or 32 pixels.
    const auto fixed = [&](float factor) { return subpixels(factor * size * source.unit * 0x10000); };
    const FT_Matrix toPixels{fixed(1), fixed(glyph.italic ? italicSlant : 0), 0, fixed(1)};
    FT_Outline& outline = face->glyph->outline;
    FT_Outline_Transform(&outline, &toPixels);
    FT_Outline_Embolden(&outline, subpixels(source.extraWeight * size));
    FT_Outline_Translate(&outline, subpixels(shift), 0);

    FT_Glyph copy = nullptr;
    // The next load overwrites the slot's outline, so the caller gets a copy. If copying fails,
    // the null pointer makes render return a blank image.
    FT_Get_Glyph(face->glyph, &copy);
    return OwnedGlyph(copy);
}

void grow(OwnedGlyph& glyph, float rim) {
    FT_Stroker made = nullptr;
    if (FT_Stroker_New(library(), &made) != 0)
        return;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, subpixels(rim), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph grown = glyph.get();
    // The last argument keeps the source glyph alive, so that reset frees it exactly once. On
    // failure the glyph stays as it was, without a rim.
    if (FT_Glyph_StrokeBorder(&grown, made, false, false) == 0)
        glyph.reset(grown);
}

} // namespace

std::vector<ShapedGlyph> shape(std::u32string_view text, bool bold, bool italic) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    for (std::size_t from = 0, to = 0; from < text.size(); from = to) {
        const Face face = faceFor(text[from], bold);
        while (to < text.size() && faceFor(text[to], bold) == face)
            ++to;
        shapeRun(text, from, to, {face, italic}, glyphs);
    }
    return glyphs;
}

GlyphImage render(Glyph glyph, float size, float rim, float shift) {
    OwnedGlyph shape = outlineOf(glyph, size, shift);
    if (!shape)
        return {};
    if (rim > 0)
        grow(shape, rim);
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
    if (outline.n_points == 0)
        return {};

    FT_BBox bounds{};
    FT_Glyph_Get_CBox(shape.get(), FT_GLYPH_BBOX_PIXELS, &bounds);
    GlyphImage image;
    image.width = static_cast<int>(bounds.xMax - bounds.xMin) + 2;
    image.height = static_cast<int>(bounds.yMax - bounds.yMin) + 2;
    image.left = static_cast<int>(bounds.xMin) - 1;
    image.top = static_cast<int>(bounds.yMax) + 1;
    // FreeType draws onto what the bitmap already holds, so the buffer must start as zeros.
    image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);

    FT_Bitmap target{};
    target.width = image.width;
    target.rows = image.height;
    target.pitch = image.width;
    target.buffer = image.coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // FreeType counts rows from the bottom. With ink from -3 to 9, the height is 14 and the top
    // 10, so the baseline moves up by 4 and the lowest ink lies one row above the edge.
    FT_Outline_Translate(&outline, -image.left * 64, (image.height - image.top) * 64);
    FT_Outline_Get_Bitmap(library(), &outline, &target);
    return image;
}

} // namespace tolvan::fonts
