#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace tolvan {

class Painter;

namespace typesetter {
class MarkPainter;
}

enum class Markup {
    Plain, ///< Every character stands for itself. For whatever a person typed.
    Rich,  ///< <b>, <i>, <color=#RRGGBB> and <size=N> tags; anything else is literal.
    Maths, ///< Prose mixed with \frac{1}{2}, x^2 and the other formula commands.
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 44;
    Color color = Color::hex(0x2B2350);
    bool bold = false;
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    Markup markup = Markup::Plain;
    bool wrap = true;
    /// Whether a text too large for its box is set smaller until it fits.
    bool shrink = true;
    /// A rim round the letters, for text that stands on a picture.
    float outline = 0;
    Color outlineColor = Color::hex(0x2B2350);
    /// Extra room after each line break of the source, as a share of the size.
    float paragraphGap = 0;
};

/// A text shaped and broken into lines for a box. Making one is the costly step; drawing it is cheap.
class TextLayout {
public:
    static constexpr std::size_t everything = ~std::size_t{0};

    /// `box` may be infinitely wide or high. Never fails, whatever the source.
    TextLayout(std::string_view source, const TextStyle& style, Vec2 box);

    /// The room that the lines take.
    Vec2 size() const;
    /// The type size after shrinking.
    float fittedSize() const;
    /// Draws what the first `characters` characters of the source stand for, each where it stands in
    /// the whole text, aligned in `rect`. `color` is used in place of the style's, and its opacity
    /// also fades the outline and coloured runs.
    void draw(Painter& painter, Rect rect, Color color, std::size_t characters = everything) const;

private:
    struct Lines;

    void drawAfresh(typesetter::MarkPainter& pen, Rect rect, Color color, std::size_t characters) const;

    std::shared_ptr<const Lines> lines_;
};

/// Formula source that shows `text` exactly as it is, for putting a child's input into a formula.
std::string escapeMaths(std::string_view text);

} // namespace tolvan
