/*
 * Sets a source once into lines of marks, in ems around an anchor, and then draws them for
 * whatever rectangle and colour is asked. Drawing compares a key of its inputs with that of the
 * last drawing and pastes the recorded copy when they agree; otherwise it draws afresh while the
 * painter records. Copies of a layout share the lines and with them this record, which the const
 * draw changes.
 */
#include "engine/text/text_layout.h"

#include "engine/gfx/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaker.h"
#include "engine/text/mark_painter.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tolvan {
namespace {

using typesetter::Box;
using typesetter::Mark;

/// Where in its rectangle a text stands, as fractions from the bottom left.
Vec2 anchor(const TextStyle& style) {
    const float x = style.align == Align::Left ? 0 : style.align == Align::Right ? 1 : 0.5f;
    const float y = style.vertical == VerticalAlign::Bottom ? 0
                    : style.vertical == VerticalAlign::Top  ? 1
                                                            : 0.5f;
    return {x, y};
}

/// Everything besides the lines that a drawing of them depends on, as bits.
std::array<std::uint32_t, 32> drawnKey(const Painter& painter, Rect rect, Color color, std::size_t characters,
                                       std::uint64_t evictions) {
    // Nine, eight, two and eight floats and two counts of two words each fill 31 of the 32 places;
    // the index is not checked, so further inputs need a larger array.
    std::array<std::uint32_t, 32> key{};
    std::size_t at = 0;
    const auto put = [&](std::initializer_list<float> values) {
        for (const float value : values)
            key[at++] = std::bit_cast<std::uint32_t>(value);
    };
    const Projection& p = painter.projection();
    put({p.right.x, p.right.y, p.right.z, p.up.x, p.up.y, p.up.z, p.origin.x, p.origin.y, p.origin.z});
    const Rect clip = painter.clip();
    const Color tint = painter.tint();
    put({clip.min.x, clip.min.y, clip.max.x, clip.max.y, tint.r, tint.g, tint.b, tint.a});
    put({painter.windowSize().x, painter.windowSize().y});
    put({rect.min.x, rect.min.y, rect.max.x, rect.max.y, color.r, color.g, color.b, color.a});
    for (const std::uint64_t count : {static_cast<std::uint64_t>(characters), evictions}) {
        key[at++] = static_cast<std::uint32_t>(count);
        key[at++] = static_cast<std::uint32_t>(count >> 32);
    }
    return key;
}

} // namespace

struct TextLayout::Lines {
    struct Line {
        /// The start of the baseline from the text's anchor, in ems.
        Vec2 origin;
        std::vector<Mark> marks;
    };

    TextStyle style;
    float size = 0;
    Vec2 extent;
    std::vector<Line> lines;
    /// The quads of the last drawing, which text that stands still draws again and again.
    mutable std::array<std::uint32_t, 32> drawnKey{};
    mutable std::optional<Painter::Copy> drawn;
};

TextLayout::TextLayout(std::string_view source, const TextStyle& style, Vec2 box) {
    const auto made = std::make_shared<Lines>();
    // Set before the early return, so that lines_ is not left null; a size that cannot be used
    // leaves no lines and size 0.
    lines_ = made;
    made->style = style;
    if (!std::isfinite(style.size) || style.size <= 0)
        return;

    std::vector<Box> boxes = typesetter::set(markup::parse(source, style));
    const typesetter::Paragraphs text = typesetter::fit(boxes, style, box);
    made->size = text.size;
    made->extent = text.extent;

    // Heights run downwards from the anchor: an extent of 3 ems starts at 3 for Bottom, 1.5 for
    // Middle and 0 for Top.
    float top = text.extent.y * (1 - anchor(style).y);
    for (const typesetter::Line& line : text.lines) {
        Box whole;
        for (std::size_t i = line.first; i < line.end; ++i)
            whole.place(std::move(boxes[i]), {whole.width, 0});
        // The same fraction places the anchor in the rectangle when drawing, so a right-aligned
        // line starts its full width to the left and ends at the edge.
        made->lines.push_back({{-line.width * anchor(style).x, top - line.above}, std::move(whole.marks)});
        top -= line.above + line.below;
    }
}

Vec2 TextLayout::size() const {
    return lines_->extent * lines_->size;
}

float TextLayout::fittedSize() const {
    return lines_->size;
}

void TextLayout::draw(Painter& painter, Rect rect, Color color, std::size_t characters) const {
    typesetter::MarkPainter pen(painter, lines_->size);
    if (!pen.visible() || color.a <= 0)
        return;

    // The same numbers find the same glyphs as long as the atlas lets none go.
    const std::uint64_t evictions = GlyphAtlas::shared().evictions();
    const std::array<std::uint32_t, 32> key = drawnKey(painter, rect, color, characters, evictions);
    if (lines_->drawn && lines_->drawnKey == key)
        return painter.paste(*lines_->drawn);
    Painter::Copy& copy = lines_->drawn.emplace();
    painter.copyInto(copy);
    // The painter must stop recording before the copy is destroyed, and a half-made copy must not
    // be left for a later paste.
    try {
        drawAfresh(pen, rect, color, characters);
    } catch (...) {
        painter.stopCopying();
        lines_->drawn.reset();
        throw;
    }
    painter.stopCopying();
    lines_->drawnKey = key;
    // An eviction while drawing may have taken glyphs that the recorded quads refer to, so the
    // copy is dropped and the next call draws afresh.
    if (GlyphAtlas::shared().evictions() != evictions)
        lines_->drawn.reset();
}

void TextLayout::drawAfresh(typesetter::MarkPainter& pen, Rect rect, Color color,
                            std::size_t characters) const {
    // The rim below is divided by the style's size, not the fitted one, so it shrinks with the
    // text: 4 at size 44 is 1/11 em, or 2 units when fitted to 22.
    const TextStyle& style = lines_->style;

    const auto forEachMark = [&](auto&& draw) {
        // Glyphs and strokes are kept apart, so that each kind takes one draw call.
        for (const bool glyphs : {true, false}) {
            for (const Lines::Line& line : lines_->lines) {
                pen.setOrigin(rect.at(anchor(style)) + line.origin * lines_->size);
                for (const Mark& mark : line.marks)
                    if (mark.path.empty() == glyphs && mark.shownFrom <= characters)
                        draw(mark);
            }
        }
    };
    const auto faded = [&](Color own) { return own.withAlpha(own.a * color.a); };

    // All rims go first, so that none covers a neighbouring letter.
    if (style.outline > 0)
        forEachMark(
            [&](const Mark& mark) { pen.draw(mark, faded(style.outlineColor), style.outline / style.size); });
    // A mark with its own colour still needs the caller's opacity; the caller's colour carries it
    // already.
    forEachMark([&](const Mark& mark) { pen.draw(mark, mark.color ? faded(*mark.color) : color, 0); });
}

} // namespace tolvan
