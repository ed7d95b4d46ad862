#pragma once

#include "engine/text/typesetter.h"

#include <span>

namespace tolvan::typesetter {

/// The boxes from `first` up to `end`, and the room they take round their baseline, in ems.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float above = 0;
    float below = 0;
};

struct Paragraphs {
    /// The type size at which the lines fit.
    float size = 0;
    /// The room that they take, in ems.
    Vec2 extent;
    std::vector<Line> lines;
};

/// Breaks boxes into lines for `room`, at the largest size that the style allows and at which they fit.
Paragraphs fit(std::span<const Box> boxes, const TextStyle& style, Vec2 room);

} // namespace tolvan::typesetter
