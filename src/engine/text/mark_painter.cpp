#include "engine/text/mark_painter.h"

#include "engine/gfx/painter.h"
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace tolvan::typesetter {
namespace {

// Glyphs come in a ladder of sizes, so that text that grows or shrinks reuses them. Glyphs copied pixel
// for pixel need rungs too close to tell apart; stretched ones can do with few.
constexpr float exactRungsPerOctave = 24;
constexpr float stretchedRungsPerOctave = 4;
/// Below this many pixels to the em, letters placed on whole pixels look unevenly spaced.
constexpr float finePlacementBelow = 48;

float nearestRung(float pixels, float rungsPerOctave) {
    return std::exp2(std::round(std::log2(std::max(pixels, 1.f)) * rungsPerOctave) / rungsPerOctave);
}

float roundTo(float value, float step) {
    return std::round(value / step) * step;
}

bool isUpright(const Projection& projection) {
    const float slack = projection.right.x * 0.002f;
    return projection.affine() && projection.origin.z > 0 && std::abs(projection.right.y) < slack &&
           std::abs(projection.up.x) < slack && std::abs(projection.right.x + projection.up.y) < slack;
}

} // namespace

MarkPainter::MarkPainter(Painter& painter, float size)
    : painter_(painter), size_(size), pixelsPerUnit_(painter.pixelsPerUnit()),
      upright_(isUpright(painter.projection())) {}

bool MarkPainter::visible() const {
    return std::isfinite(size_ * pixelsPerUnit_) && size_ * pixelsPerUnit_ >= 1;
}

void MarkPainter::setOrigin(Vec2 origin) {
    origin_ = origin;
    if (upright_) {
        const Vec2 pixel = painter_.projection()(origin);
        origin_ += Vec2{std::round(pixel.x) - pixel.x, pixel.y - std::round(pixel.y)} / pixelsPerUnit_;
    }
}

void MarkPainter::draw(const Mark& mark, Color color, float rim) {
    if (mark.path.empty())
        drawGlyph(mark, color, rim);
    else
        drawStroke(mark, color, rim);
}

void MarkPainter::drawGlyph(const Mark& mark, Color color, float rim) {
    const float pixels = mark.size * size_ * pixelsPerUnit_;
    const bool exact = upright_ && pixels <= GlyphAtlas::largestSize;
    const float rung = std::min(nearestRung(pixels, exact ? exactRungsPerOctave : stretchedRungsPerOctave),
                                GlyphAtlas::largestSize);
    const float texel = exact ? 1 / pixelsPerUnit_ : mark.size * size_ / rung;

    Vec2 offset = mark.position * size_;
    float shift = 0;
    if (exact) {
        const float x = roundTo(offset.x * pixelsPerUnit_, pixels < finePlacementBelow ? 0.25f : 1);
        shift = x - std::floor(x);
        offset = {std::floor(x) * texel, roundTo(offset.y, texel)};
    }

    const GlyphAtlas::Entry& entry = GlyphAtlas::shared().find(mark.glyph, rung, rim * size_ / texel, shift);
    if (!entry.texture)
        return;
    const Vec2 at = origin_ + offset;
    painter_.texture(entry.texture, {at + entry.extent.min * texel, at + entry.extent.max * texel},
                     entry.texels, color);
}

void MarkPainter::drawStroke(const Mark& mark, Color color, float rim) {
    std::vector<Vec2> points;
    points.reserve(mark.path.size());
    for (const Vec2 point : mark.path)
        points.push_back((mark.position + point) * size_);

    float width = mark.size * size_;
    if (upright_ && points.back().y == points.rbegin()[1].y) {
        // A bar, with which this stroke ends, is crisp only when it fills whole rows of pixels.
        const float pixel = 1 / pixelsPerUnit_;
        width = std::max(roundTo(width, pixel), pixel);
        const float edge = points.back().y - width / 2;
        for (Vec2& point : points)
            point.y += roundTo(edge, pixel) - edge;
    }
    for (Vec2& point : points)
        point += origin_;
    painter_.line(points, width + 2 * rim * size_, color);
}

} // namespace tolvan::typesetter
