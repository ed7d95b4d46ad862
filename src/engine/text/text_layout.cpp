#include "engine/text/text_layout.h"

#include "engine/text/line_breaker.h"
#include "engine/text/mark_painter.h"

#include <cmath>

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
};

TextLayout::TextLayout(std::string_view source, const TextStyle& style, Vec2 box) {
    const auto made = std::make_shared<Lines>();
    lines_ = made;
    made->style = style;
    if (!std::isfinite(style.size) || style.size <= 0)
        return;

    std::vector<Box> boxes = typesetter::set(markup::parse(source, style));
    const typesetter::Paragraphs text = typesetter::fit(boxes, style, box);
    made->size = text.size;
    made->extent = text.extent;

    float top = text.extent.y * (1 - anchor(style).y);
    for (const typesetter::Line& line : text.lines) {
        Box whole;
        for (std::size_t i = line.first; i < line.end; ++i)
            whole.place(std::move(boxes[i]), {whole.width, 0});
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
    const TextStyle& style = lines_->style;
    typesetter::MarkPainter pen(painter, lines_->size);
    if (!pen.visible() || color.a <= 0)
        return;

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
    forEachMark([&](const Mark& mark) { pen.draw(mark, mark.color ? faded(*mark.color) : color, 0); });
}

} // namespace tolvan
