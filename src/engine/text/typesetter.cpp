/*
 * Lays out a row of parsed nodes as boxes of marks, each box with its origin at the left end of
 * its baseline. RowSetter walks the nodes from the front: runs of characters with one look are
 * shaped together, formula parts set their inner rows by the same route, and scripts join the box
 * before them. A closing bracket reaches back and replaces boxes already made, so their indices
 * must stay put while a row is set.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tolvan::typesetter {
namespace {

using fonts::capHeight;
using markup::Node;
using markup::Row;
using Kind = Node::Kind;

/// The height of a minus sign, on which fraction bars lie.
constexpr float axis = 0.355f;
// The parts of a formula stay larger than in print: children have to read them on a phone.
constexpr float fractionScale = 0.88f;
constexpr float scriptScale = 0.68f;
constexpr float smallestScale = 0.52f;

// Matching brackets stand at the same index in both strings; tallBracket finds the opener that
// way.
constexpr std::u32string_view openers = U"([{";
constexpr std::u32string_view closers = U")]}";

std::vector<Box> setRow(const Row& row, float scale);

// Nested scripts go from 1 to 0.68 and then to 0.52, not 0.46, and stay there.
float smaller(float scale, float factor) {
    return std::max(scale * factor, smallestScale);
}

/// A row as one box, at least as tall as a digit.
Box setWhole(const Row& row, float scale) {
    Box whole{.ascent = capHeight * scale, .scale = scale};
    for (Box& box : setRow(row, scale))
        whole.place(std::move(box), {whole.width, 0});
    return whole;
}

/// The width of the font's own stems.
float penWidth(const Node& node, float scale) {
    return (node.look.bold ? 0.105f : 0.076f) * scale;
}

// The path is relative to a position of zero, so that Box::place can move a stroke by its position
// alone, as it does a glyph.
Mark stroke(const Node& node, float scale, std::vector<Vec2> path) {
    return {{}, penWidth(node, scale), node.shownFrom, node.look.color, {}, std::move(path)};
}

// With parts 0.5 and 0.3 wide at scale 1 the bar is 0.6 long, the box 0.8 wide, and the parts
// start at 0.15 and 0.25. The gap adds half the pen's width, since it is measured from the middle
// of the bar.
Box setFraction(const Node& node, float scale) {
    Box above = setWhole(node.body, smaller(scale, fractionScale));
    Box below = setWhole(node.second, smaller(scale, fractionScale));
    const float bearing = 0.1f * scale;
    const float bar = std::max({above.width, below.width, 0.4f * scale}) + 0.1f * scale;
    const float gap = 0.13f * scale + penWidth(node, scale) / 2;
    const float y = axis * scale;

    Box box{.width = bar + 2 * bearing, .scale = scale};
    const Vec2 aboveAt{(box.width - above.width) / 2, y + gap + above.descent};
    const Vec2 belowAt{(box.width - below.width) / 2, y - gap - below.ascent};
    box.place(std::move(above), aboveAt);
    box.place(std::move(below), belowAt);
    box.marks.push_back(stroke(node, scale, {{bearing, y}, {bearing + bar, y}}));
    return box;
}

Box setRoot(const Node& node, float scale) {
    Box body = setWhole(node.body, scale);
    // Half of a scale that is at most 1 lies below smallestScale, so a degree is always set at
    // 0.52.
    Box degree = setWhole(node.second, smaller(scale, 0.5f));
    const float top = body.ascent + 0.17f * scale;
    const float bottom = -body.descent - 0.02f * scale;
    const float hook = bottom + std::min(0.45f * (top - bottom), 0.6f * scale);
    // A wide degree pushes the sign to the right, so that the degree itself does not start left of
    // the box: at scale 1 a width of 0.5 gives left 0.3 and a degree at 0.04.
    const float left = std::max(0.08f * scale, degree.width - 0.2f * scale);
    const float bodyLeft = left + 0.6f * scale;
    const float right = bodyLeft + std::max(body.width, 0.3f * scale) + 0.03f * scale;

    Box box{.width = right + 0.1f * scale, .ascent = top + 0.04f * scale, .descent = -bottom, .scale = scale};
    const Vec2 degreeAt{left + 0.24f * scale - degree.width, hook + 0.14f * scale};
    if (!node.second.empty())
        box.place(std::move(degree), degreeAt);
    box.place(std::move(body), {bodyLeft, 0});
    box.marks.push_back(stroke(node, scale,
                               {{left, hook - 0.06f * scale},
                                {left + 0.11f * scale, hook},
                                {left + 0.29f * scale, bottom},
                                {left + 0.54f * scale, top},
                                {right, top}}));
    return box;
}

Box setOverline(const Node& node, float scale) {
    Box box = setWhole(node.body, scale);
    const float y = box.ascent + 0.14f * scale;
    const float inset = 0.07f * scale;
    // On a body this narrow the ends would meet or cross, so it gets the room but no line.
    if (box.width > 2 * inset)
        box.marks.push_back(stroke(node, scale, {{inset, y}, {box.width - inset, y}}));
    box.ascent = y + 0.04f * scale;
    return box;
}

bool isScript(const Node& node) {
    return node.kind == Kind::Superscript || node.kind == Kind::Subscript;
}

/// Puts a superscript, a subscript or one of each after `base`.
void attachScripts(Box& base, std::span<const Node> scripts, float scale) {
    // Measured before the loop, because place grows the base: both scripts must start at one left
    // edge and be set against the height of the base alone.
    const float left = base.width + 0.02f * scale;
    const float ascent = base.ascent;
    const float descent = base.descent;
    const bool both = scripts.size() > 1;
    for (const Node& node : scripts) {
        Box script = setWhole(node.body, smaller(scale, scriptScale));
        // At scale 1 a base 0.7 high raises the script by 0.42 and one 1.5 high by 1.14, or by
        // more where a deep script would otherwise reach below 0.28.
        const float raised =
            std::max({0.42f * scale, ascent - 0.36f * scale, script.descent + 0.28f * scale});
        const float lowered =
            std::max({(both ? 0.24f : 0.18f) * scale, descent - 0.08f * scale, script.ascent - 0.4f * scale});
        base.place(std::move(script), {left, node.kind == Kind::Superscript ? raised : -lowered});
    }
    // The box is no longer one character, which makes matchBracket count its height.
    base.character = 0;
}

/// An opening bracket in the square from (0, -1) to (1, 1).
std::vector<Vec2> bracketShape(char32_t opener) {
    if (opener == '[')
        return {{1, 1}, {0.1f, 1}, {0.1f, -1}, {1, -1}};
    std::vector<Vec2> path;
    constexpr int steps = 16;
    for (int i = -steps; i <= steps; ++i) {
        const float y = static_cast<float>(i) / steps;
        // Runs from -1 at the waist to 1 at the ends. The odd power keeps the sign, so a brace has
        // its point at -0.1, its arms near 0.45 and its tips at 1.
        const float fromWaist = 2 * std::abs(y) - 1;
        const float curl = 0.45f + 0.55f * std::pow(fromWaist, 7.f);
        path.push_back({opener == '(' ? 0.7f * y * y + 0.3f * y * y * y * y : curl, y});
    }
    return path;
}

Box tallBracket(const Node& node, float ascent, float descent, float scale) {
    const bool closing = closers.find(node.character) != closers.npos;
    const char32_t opener = closing ? openers[closers.find(node.character)] : node.character;
    const float span = (opener == '{' ? 0.32f : 0.24f) * scale;
    const float outside = 0.12f * scale;

    Box box{span + outside + 0.06f * scale, ascent, descent, 0, scale};
    std::vector<Vec2> path = bracketShape(opener);
    for (Vec2& point : path) {
        const float x = outside + point.x * span;
        point = {closing ? box.width - x : x, mix(-descent, ascent, (point.y + 1) / 2)};
    }
    box.marks.push_back(stroke(node, scale, std::move(path)));
    return box;
}

class RowSetter {
public:
    explicit RowSetter(float scale) : scale_(scale) {}

    std::vector<Box> set(std::span<const Node> nodes) {
        while (!nodes.empty())
            nodes = nodes.subspan(setFirst(nodes));
        return std::move(boxes_);
    }

private:
    struct OpenBracket {
        const Node* node;
        std::size_t box;
    };

    /// Sets what `nodes` begins with and tells how many of them that took.
    std::size_t setFirst(std::span<const Node> nodes) {
        const Node& node = nodes.front();
        switch (node.kind) {
        case Kind::Character: return setCharacters(nodes);
        case Kind::Fraction: boxes_.push_back(setFraction(node, scale_)); break;
        case Kind::Root: boxes_.push_back(setRoot(node, scale_)); break;
        case Kind::Overline: boxes_.push_back(setOverline(node, scale_)); break;
        case Kind::Superscript:
        case Kind::Subscript: return setScripts(nodes);
        }
        return 1;
    }

    std::size_t setScripts(std::span<const Node> nodes) {
        // Only a pair of different kinds shares a left edge; a second script of the same kind is
        // attached next, to the box that the first has widened.
        const bool both = nodes.size() > 1 && isScript(nodes[1]) && nodes[1].kind != nodes[0].kind;
        const std::span<const Node> scripts = nodes.first(both ? 2 : 1);
        // A script at the start of a row or after a space or line break has no marks to lean on
        // and gets an empty base.
        if (boxes_.empty() || boxes_.back().marks.empty())
            boxes_.push_back({.scale = scale_});
        attachScripts(boxes_.back(), scripts, scale_);
        return scripts.size();
    }

    std::size_t setCharacters(std::span<const Node> nodes) {
        const markup::Look& look = nodes.front().look;
        std::u32string text;
        for (const Node& node : nodes) {
            if (node.kind != Kind::Character || node.look != look)
                break;
            text += node.character < ' ' ? U' ' : node.character;
        }

        const float scale = scale_ * look.scale;
        const std::vector<fonts::ShapedGlyph> glyphs = fonts::shape(text, look.bold, look.italic);
        auto glyph = glyphs.begin();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Node& node = nodes[i];
            Box box{.character = node.character == '\n' ? U'\n' : text[i], .scale = scale};
            // Glyphs are taken in character order; a character with two takes both, and one left
            // without any gets an empty box, which keeps one box per character.
            for (; glyph != glyphs.end() && glyph->character <= i; ++glyph) {
                const Vec2 position = Vec2{box.width, 0} + glyph->offset * scale;
                if (text[i] != ' ')
                    box.marks.push_back({position, scale, node.shownFrom, look.color, glyph->glyph});
                box.width += glyph->advance * scale;
                box.ascent = std::max(box.ascent, glyph->ascent * scale);
                box.descent = std::max(box.descent, glyph->descent * scale);
            }
            boxes_.push_back(std::move(box));
            matchBracket(node);
        }
        return text.size();
    }

    /// Follows the brackets of the row, and makes each pair as tall as the formula that it holds.
    void matchBracket(const Node& node) {
        if (node.character == '\n')
            open_.clear();
        if (openers.find(node.character) != openers.npos)
            open_.push_back({&node, boxes_.size() - 1});
        if (closers.find(node.character) == closers.npos || open_.empty())
            return;
        // The nearest open bracket is taken whatever its kind, so [0, 1) is a pair too.
        const OpenBracket opener = open_.back();
        open_.pop_back();

        float ascent = 0;
        float descent = 0;
        // Only formula parts, whose character is 0, count: letters alone leave both at 0 and the
        // font's brackets in place. At scale 1 an ascent of 1.2 and a descent of 0.5 pass the
        // threshold and give brackets from 1.25 down to -0.55.
        for (std::size_t i = opener.box + 1; i + 1 < boxes_.size(); ++i) {
            if (boxes_[i].character == 0) {
                ascent = std::max(ascent, boxes_[i].ascent);
                descent = std::max(descent, boxes_[i].descent);
            }
        }
        if (ascent + descent < 1.35f * scale_)
            return;
        ascent += 0.05f * scale_;
        descent = std::max(descent + 0.05f * scale_, 0.2f * scale_);
        // Replaced in place, so that the indices in open_ stay right; their character of 0 lets an
        // outer pair grow round them.
        boxes_[opener.box] = tallBracket(*opener.node, ascent, descent, scale_);
        boxes_.back() = tallBracket(node, ascent, descent, scale_);
    }

    float scale_;
    std::vector<Box> boxes_;
    std::vector<OpenBracket> open_;
};

std::vector<Box> setRow(const Row& row, float scale) {
    return RowSetter(scale).set(row);
}

} // namespace

void Box::place(Box part, Vec2 offset) {
    for (Mark& mark : part.marks) {
        mark.position += offset;
        marks.push_back(std::move(mark));
    }
    // Widths are not added up: a caller that appends passes the present width as the offset.
    // Raising a part adds to its ascent and takes the same from its descent.
    width = std::max(width, offset.x + part.width);
    ascent = std::max(ascent, part.ascent + offset.y);
    descent = std::max(descent, part.descent - offset.y);
}

std::vector<Box> set(const Row& row) {
    return setRow(row, 1);
}

} // namespace tolvan::typesetter
