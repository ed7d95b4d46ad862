/*
 * Finds the line breaks and the type size that let a text fit its room. Boxes are measured in ems,
 * so a smaller size simply means a wider line for the same boxes: breakLines divides the room by
 * the size, and shrinkToFit calls it with one size after another. fit chooses between keeping
 * words whole and cutting them.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>
#include <limits>

namespace tolvan::typesetter {
namespace {

// In ems. With capitals of 0.72 it leaves a leading of 0.25 above and below.
constexpr float lineHeight = 1.22f;
/// The same above the capitals as below the baseline, so that a label looks centred in its box.
constexpr float leading = (lineHeight - fonts::capHeight) / 2;
constexpr float formulaClearance = 0.14f;
/// Lets a text fit a box of its own measured size in spite of rounding.
constexpr float tolerance = 1.0005f;
constexpr float smallestShare = 0.1f;
constexpr float endless = std::numeric_limits<float>::infinity();

enum class Breaks { LineEnds, Spaces, Anywhere };

Line measure(std::span<const Box> boxes, std::size_t first, std::size_t end) {
    Line line{first, end};
    // An empty line keeps the height of a line of text, so a blank line shows as a gap.
    if (first == end)
        return {first, end, 0, fonts::capHeight + leading, leading};
    for (const Box& box : boxes.subspan(first, end - first)) {
        line.width += box.width;
        line.above = std::max(line.above, (fonts::capHeight + leading) * box.scale);
        line.below = std::max(line.below, leading * box.scale);
        if (box.character == 0) {
            line.above = std::max(line.above, box.ascent + formulaClearance);
            line.below = std::max(line.below, box.descent + formulaClearance);
        }
    }
    return line;
}

/// Where the line that begins at `first` ends.
std::size_t lineEnd(std::span<const Box> boxes, std::size_t first, float width, Breaks breaks) {
    float used = 0;
    std::size_t wordEnd = first;
    for (std::size_t i = first; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        if (box.character == '\n')
            return i;
        used += box.width;
        // Spaces count towards the width but do not end the line themselves, so they may hang over
        // the edge. With boxes one em wide and a width of 5, "ab cdef" overflows at e and breaks
        // after ab.
        if (box.character == ' ') {
            if (i > first && boxes[i - 1].character != ' ')
                wordEnd = i;
        } else if (used > width && wordEnd > first) {
            return wordEnd;
        } else if (used > width && i > first && breaks == Breaks::Anywhere) {
            // Requiring i > first leaves at least one box on the line, without which breakLines
            // would not advance.
            return i;
        }
    }
    return boxes.size();
}

Paragraphs breakLines(std::span<const Box> boxes, const TextStyle& style, float size, float roomWidth,
                      Breaks breaks) {
    const bool wrap = breaks != Breaks::LineEnds;
    const float width = wrap ? roomWidth * tolerance / size : endless;
    Paragraphs result{size, {}, {}};
    std::size_t first = 0;
    // Runs once even without boxes, so that extent.y is above zero when roomFor divides by it.
    do {
        std::size_t end = lineEnd(boxes, first, width, breaks);
        std::size_t next = end;
        while (wrap && end > first && boxes[end - 1].character == ' ')
            --end;
        if (next < boxes.size() && boxes[next].character == '\n') {
            ++next;
        } else {
            while (next < boxes.size() && boxes[next].character == ' ')
                ++next;
        }
        Line& line = result.lines.emplace_back(measure(boxes, first, end));
        if (first > 0 && boxes[first - 1].character == '\n')
            line.above += style.paragraphGap;
        result.extent = {std::max(result.extent.x, line.width), result.extent.y + line.above + line.below};
        first = next;
    } while (first < boxes.size());
    return result;
}

/// The largest size at which lines broken this way would fit.
float roomFor(const Paragraphs& text, Vec2 room) {
    return std::min(text.extent.x > 0 ? room.x / text.extent.x : endless, room.y / text.extent.y);
}

bool fits(const Paragraphs& text, Vec2 room) {
    return text.size <= roomFor(text, room) * tolerance;
}

Paragraphs shrinkToFit(std::span<const Box> boxes, const TextStyle& style, Vec2 room, Breaks breaks) {
    const float size = style.size;
    Paragraphs best = breakLines(boxes, style, size, room.x, breaks);
    if (fits(best, room))
        return best;

    float tooLarge = size;
    best = breakLines(boxes, style, size * smallestShare, room.x, breaks);
    // At size 100 the search lies between 10 and 100 and tries 55 first; eight halvings leave a
    // gap of about 0.35. If no trial fits, the lines broken for size 10 remain.
    for (int step = 0; step < 8; ++step) {
        Paragraphs trial = breakLines(boxes, style, (best.size + tooLarge) / 2, room.x, breaks);
        if (fits(trial, room))
            best = std::move(trial);
        else
            tooLarge = trial.size;
    }
    // The same lines may fit at a size a little above the last one that passed, so the size is
    // raised to that, but not past the style's.
    best.size = std::max(best.size, std::min(roomFor(best, room), size));
    return best;
}

} // namespace

Paragraphs fit(std::span<const Box> boxes, const TextStyle& style, Vec2 room) {
    if (!style.shrink)
        return breakLines(boxes, style, style.size, room.x, style.wrap ? Breaks::Anywhere : Breaks::LineEnds);
    Paragraphs whole = shrinkToFit(boxes, style, room, style.wrap ? Breaks::Spaces : Breaks::LineEnds);
    if (!style.wrap || whole.size >= style.size / 2)
        return whole;
    // A word is cut only where keeping it whole would make the text far smaller.
    Paragraphs cut = shrinkToFit(boxes, style, room, Breaks::Anywhere);
    // With a style size of 40 and whole words at 15, cutting has to reach more than 24 to be
    // chosen.
    return cut.size > whole.size * 1.6f ? cut : whole;
}

} // namespace tolvan::typesetter
