#pragma once

#include "engine/text/fonts.h"
#include "engine/text/markup.h"

/// Turns parsed text into marks. Lengths are in ems of the text's type size, with y up from the baseline.
namespace tolvan::typesetter {

/// A glyph, or a pen stroke: a fraction bar, a root sign, a tall bracket.
struct Mark {
    Vec2 position;
    /// A glyph's type size or a stroke's width.
    float size = 1;
    std::size_t shownFrom = 0;
    std::optional<Color> color{};
    fonts::Glyph glyph{};
    /// A stroke's points, from `position`; none for a glyph.
    std::vector<Vec2> path{};
};

/// Marks that stay together on a line.
struct Box {
    float width = 0;
    float ascent = 0;
    float descent = 0;
    /// The character that the box shows, if it is just one.
    char32_t character = 0;
    /// The type size that the line has to make room for.
    float scale = 1;
    std::vector<Mark> marks{};

    /// Takes in the marks of `part` with its origin at `offset`, and grows to hold them.
    void place(Box part, Vec2 offset);
};

/// The boxes of a row from left to right, spaces and line breaks included.
std::vector<Box> set(const markup::Row& row);

} // namespace tolvan::typesetter
