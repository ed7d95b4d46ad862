/*
 * Turns shapes, sprites and blocks of textures into quads in a draw list. A drawing call works out
 * an outline or a grid in drawing units and hands it to a `Tessellator`, which takes the
 * projection, clip and tint as they stand at that moment, so those must be set first. Calls other
 * than `texture` ask `shows` beforehand, to skip what cannot be seen. While a copy is being made,
 * quads also go into it, in runs of one texture that `paste` replays. Rounded boxes that come back
 * unchanged are not cut again, thanks to one memory that all painters share.
 */
#include "engine/gfx/painter.h"

#include "engine/gfx/picture.h"
#include "engine/gfx/stroke.h"
#include "engine/gfx/tessellator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace tolvan {
namespace {

using Fit = Tessellator::Fit;
using Stops = Tessellator::Stops;

Rect boundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.including(point);
    return bounds;
}

// Adds `pieces` + 1 points, both ends included, with angles in degrees: a sweep of 90 in 3 pieces
// from 0 gives 0, 30, 60 and 90. `pieces` must be at least 1.
void appendArc(std::vector<Vec2>& outline, Vec2 centre, float radius, float from, float sweep, int pieces) {
    for (int i = 0; i <= pieces; ++i)
        outline.push_back(centre + Vec2::direction(from + sweep * i / pieces) * radius);
}

/// One axis of a sliced sprite. `start` and `end` are the borders as fractions of the drawing.
Stops slices(float from, float to, float start, float end, float shownLength, bool flipped) {
    start = clamp01(start);
    end = clamp01(end);
    const auto uv = [&](float fraction) { return flipped ? 1 - fraction : fraction; };
    const float inner = from + start * shownLength;
    // For a side from 0 to 100 with borders of 0.25 and a shown length of 80, the stops lie at 0,
    // 20, 80 and 100, with fractions 0, 0.25, 0.75 and 1. The `max` keeps the third from falling
    // before the second when the borders meet.
    return {{from, uv(0)},
            {inner, uv(start)},
            {std::max(inner, to - end * shownLength), uv(1 - end)},
            {to, uv(1)}};
}

/// Where a ray from a rectangle's centre leaves it.
Vec2 rim(Rect rect, float degrees) {
    const Vec2 ray = Vec2::direction(degrees);
    // The side met first sets the length, hence the larger ratio: in a 200 by 100 rectangle, 0
    // degrees gives 100 units and 90 degrees gives 50.
    return rect.centre() +
           ray / (2 * std::max(std::abs(ray.x) / rect.width(), std::abs(ray.y) / rect.height()));
}

/// The quads of rounded boxes drawn lately, by everything that they depend on. A still screen draws the
/// same ones frame after frame, and cutting their smooth edges costs far more than copying them.
class BoxMemory {
public:
    /// Everything that a box's quads depend on. Only floats, so that it may be compared as bytes.
    struct Key {
        Projection projection;
        Rect clip;
        Color tint;
        Rect rect;
        Color color;
        float radius = 0;
    };
    // Padding would bring stray bytes into the hash and the comparison, and equal boxes would no
    // longer match.
    static_assert(sizeof(Key) == 26 * sizeof(float));

    bool on = true;

    const std::vector<Quad>* find(const Key& key) {
        const auto found = boxes_.find(key);
        if (found == boxes_.end())
            return nullptr;
        found->second.frame = Picture::frame();
        // The pointer holds until `keep` next erases boxes, so the quads must be used before that.
        return &found->second.quads;
    }

    void keep(const Key& key, std::vector<Quad> quads) {
        constexpr std::size_t most = 256;
        // In frame 10 this drops boxes last used in frame 8 or before. If all 256 are newer, the
        // new box is not stored and will be cut again next time.
        if (boxes_.size() >= most)
            std::erase_if(boxes_, [](const auto& box) { return box.second.frame + 1 < Picture::frame(); });
        if (boxes_.size() < most)
            boxes_.insert_or_assign(key, Box{std::move(quads), Picture::frame()});
    }

private:
    /// Bit for bit, so that a box is given again only for exactly the same numbers.
    struct Bits {
        std::size_t operator()(const Key& key) const {
            std::array<std::uint32_t, sizeof(Key) / 4> words;
            std::memcpy(words.data(), &key, sizeof key);
            std::uint64_t hash = 0;
            for (const std::uint32_t word : words)
                hash = (hash ^ word) * 0x9E3779B97F4A7C15;
            // Multiplying carries changes only towards the high bits, so these are folded back
            // into the low ones.
            return static_cast<std::size_t>(hash ^ hash >> 29);
        }
        bool operator()(const Key& a, const Key& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
    };

    struct Box {
        std::vector<Quad> quads;
        long frame = 0;
    };

    std::unordered_map<Key, Box, Bits, Bits> boxes_;
};

BoxMemory& boxMemory() {
    static BoxMemory memory;
    return memory;
}

} // namespace

void Painter::setRemembersBoxes(bool remembers) {
    boxMemory().on = remembers;
}

Painter::Painter(DrawList& list) : list_(list), clip_{{0, 0}, {INFINITY, INFINITY}} {}

void Painter::setProjection(const Projection& projection) {
    projection_ = projection;
}

const Projection& Painter::projection() const {
    return projection_;
}

void Painter::setClip(Rect pixels) {
    // Rounds to the nearest whole pixel, with halves going down: 10.5 gives 10 and 10.6 gives 11.
    // The extra 0.001 keeps a half with a small rounding error from tipping upwards.
    const auto whole = [](Vec2 p) { return Vec2{std::ceil(p.x - 0.501f), std::ceil(p.y - 0.501f)}; };
    clip_ = {whole(pixels.min), whole(pixels.max)};
}

void Painter::setTint(Color tint) {
    tint_ = tint;
}

Vec2 Painter::windowSize() const {
    return list_.size();
}

void Painter::copyInto(Copy& copy) {
    copy.quads.clear();
    copy.runs.clear();
    // Only the address is kept, so `copy` must outlive the drawing up to `stopCopying`.
    copy_ = &copy;
}

void Painter::paste(const Copy& copy) {
    for (std::size_t run = 0; run < copy.runs.size(); ++run) {
        const auto& [texture, first] = copy.runs[run];
        const std::size_t end = run + 1 < copy.runs.size() ? copy.runs[run + 1].second : copy.quads.size();
        for (std::size_t i = first; i < end; ++i)
            list_.add(copy.quads[i], texture, clip_);
    }
}

float Painter::pixelsPerUnit() const {
    const PixelAxes axes(projection_, {});
    return std::max(axes.right.length(), axes.up.length());
}

void Painter::sprite(const Sprite& sprite, Rect rect, Color color, Rect uv) {
    if (!sprite || !shows(rect, color))
        return;
    // The size that the whole picture would have, as `uv` may show only part: 100 units showing 0
    // to 0.5 make 200. `pixelsOf` picks the texture's fineness from it.
    const Vec2 whole{rect.width() / std::abs(uv.width()), rect.height() / std::abs(uv.height())};
    tessellator(color, pixelsOf(sprite, whole, rect.centre()))
        .grid({{rect.min.x, clamp01(uv.min.x)}, {rect.max.x, clamp01(uv.max.x)}},
              {{rect.min.y, 1 - clamp01(uv.min.y)}, {rect.max.y, 1 - clamp01(uv.max.y)}}, Fit::Picture);
}

// With borders of 30 on both sides, a width of 40 and a `borderScale` of 1, the scale falls to 40
// / 60 and each border takes 20 units. An axis without borders gives infinity and so sets no
// limit.
void Painter::sliced(const Sprite& sprite, Rect rect, Insets border, Color color, float borderScale) {
    if (!sprite || !shows(rect, color))
        return;
    // Both axes shrink alike, so that round corners stay round.
    const float scale = std::min({borderScale, rect.width() / (border.left + border.right),
                                  rect.height() / (border.top + border.bottom)});
    const Vec2 size = sprite.size();
    const Vec2 shown = size * scale;
    tessellator(color, pixelsOf(sprite, shown, rect.centre()))
        .grid(slices(rect.min.x, rect.max.x, border.left / size.x, border.right / size.x, shown.x, false),
              slices(rect.min.y, rect.max.y, border.bottom / size.y, border.top / size.y, shown.y, true),
              Fit::Snapped);
}

void Painter::spriteSector(const Sprite& sprite, Rect rect, float fromDegrees, float sweepDegrees,
                           Color color) {
    if (std::abs(sweepDegrees) >= 360)
        return this->sprite(sprite, rect, color);
    if (!sprite || !shows(rect, color))
        return;
    const float sweep = std::abs(sweepDegrees);
    // A negative sweep becomes a positive one from its other end: 90 with -30 turns into 60 with
    // 30.
    const float from = std::fmod(fromDegrees + std::min(sweepDegrees, 0.f), 360.f);
    const float diagonal = std::atan2(rect.height(), rect.width()) * 180 / pi;
    std::vector<Vec2> outline{rect.centre(), rim(rect, from)};
    // `from` lies between -360 and 360 and the end below 720, and these half turns cover the
    // corners in that range. They come out in rising order, as the outline needs; one exactly at
    // an end is left out, since `rim` gives that point anyway.
    for (int halfTurns = -2; halfTurns <= 4; ++halfTurns)
        for (const float corner : {halfTurns * 180 - diagonal, halfTurns * 180 + diagonal})
            if (corner > from && corner < from + sweep)
                outline.push_back(rim(rect, corner));
    outline.push_back(rim(rect, from + sweep));
    tessellator(color, pixelsOf(sprite, rect.size(), rect.centre())).fan(outline, rect);
}

void Painter::texture(const std::shared_ptr<Texture>& texture, Rect rect, Rect texels, Color color) {
    if (!texture || rect.empty())
        return;
    const Vec2 size = texture->bitmap().size();
    tessellator(color, texture)
        .grid({{rect.min.x, clamp01(texels.min.x / size.x)}, {rect.max.x, clamp01(texels.max.x / size.x)}},
              {{rect.min.y, clamp01(texels.max.y / size.y)}, {rect.max.y, clamp01(texels.min.y / size.y)}},
              Fit::Free);
}

void Painter::box(Rect rect, Color color, float radius) {
    if (!(radius > 0))
        return gradient(rect, color, color);
    if (!shows(rect, color))
        return;
    // What is being copied is drawn afresh, into the copy.
    if (copy_)
        return tessellator(color).convex(roundedOutline(rect, radius));
    BoxMemory& memory = boxMemory();
    const BoxMemory::Key key{projection_, clip_, tint_, rect, color, radius};
    if (const std::vector<Quad>* quads = memory.on ? memory.find(key) : nullptr) {
        // A box drawn as it was before is likely to stay so, as one that moves or changes is not.
        const std::size_t first = list_.quadCount();
        for (const Quad& quad : *quads)
            list_.add(quad, nullptr, clip_);
        return list_.markShape(first);
    }

    std::vector<Quad> quads;
    Tessellator shape = tessellator(color);
    shape.copyInto(quads);
    shape.convex(roundedOutline(rect, radius));
    if (memory.on)
        memory.keep(key, std::move(quads));
}

void Painter::gradient(Rect rect, Color bottom, Color top) {
    if (!shows(rect, bottom.a > top.a ? bottom : top))
        return;
    Tessellator shaded = tessellator(bottom);
    // `tessellator` tints only the colour it is given, so the top one is tinted here.
    shaded.shadeTo(toPixel(top * tint_));
    shaded.grid({{rect.min.x}, {rect.max.x}}, {{rect.min.y}, {rect.max.y}}, Fit::Snapped);
}

void Painter::convexPolygon(std::span<const Vec2> corners, Color color) {
    if (!corners.empty() && shows(boundsOf(corners), color))
        tessellator(color).convex(corners);
}

void Painter::sector(Vec2 centre, float radius, float fromDegrees, float sweepDegrees, Color color) {
    const Rect bounds = Rect{centre, centre}.grown(radius);
    if (std::abs(sweepDegrees) >= 360)
        return box(bounds, color, radius);
    if (!shows(bounds, color))
        return;
    std::vector<Vec2> outline{centre};
    appendArc(outline, centre, radius, fromDegrees, sweepDegrees,
              arcPieces(radius * pixelsPerUnit(), sweepDegrees));
    tessellator(color).fan(outline);
}

void Painter::line(std::span<const Vec2> points, float width, Color color, bool closed) {
    if (points.empty() || !(width > 0))
        return;
    const Rect bounds = boundsOf(points).grown(width / 2);
    if (!shows(bounds, color))
        return;
    Tessellator band = tessellator(color);
    // The fourth argument is the size of a pixel in drawing units, at the middle of the line: 16
    // square pixels to a square unit give 1 / 4.
    stroke(band, points, width, 1 / std::sqrt(PixelAxes(projection_, bounds.centre()).area()), closed);
}

bool Painter::shows(Rect bounds, Color color) const {
    if (bounds.empty() || toPixel(color * tint_) == 0)
        return false;
    const Rect pixels = projection_.bounds(bounds);
    return !pixels.empty() && !pixels.grown(1).intersection(clip_).intersection({{}, list_.size()}).empty();
}

const std::shared_ptr<Texture>& Painter::pixelsOf(const Sprite& sprite, Vec2 shownSize, Vec2 near) {
    const PixelAxes axes(projection_, near);
    // The draw list takes a hold on the picture, which owns the texture handed back by reference.
    list_.keep(sprite.picture_);
    return sprite.picture_->texture(std::max(axes.right.length() * shownSize.x / sprite.size().x,
                                             axes.up.length() * shownSize.y / sprite.size().y));
}

std::vector<Vec2> Painter::roundedOutline(Rect rect, float radius) const {
    // A 100 by 40 box with a radius of 50 gets 20, so `centres` never turns inside out.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    const Rect centres = rect.grown(-radius);
    const int pieces = arcPieces(radius * pixelsPerUnit(), 90);
    std::vector<Vec2> outline;
    // The arcs run anticlockwise from the bottom right, and the straight sides are the steps from
    // one arc's end to the next one's start, so the order matters.
    appendArc(outline, {centres.max.x, centres.min.y}, radius, -90, 90, pieces);
    appendArc(outline, centres.max, radius, 0, 90, pieces);
    appendArc(outline, {centres.min.x, centres.max.y}, radius, 90, 90, pieces);
    appendArc(outline, centres.min, radius, 180, 90, pieces);
    return outline;
}

Tessellator Painter::tessellator(Color color, const std::shared_ptr<Texture>& texture) const {
    Tessellator made{list_, projection_, clip_, texture, toPixel(color * tint_)};
    if (copy_) {
        // Noted before any quad is added, so that the run begins at this shape's first.
        copy_->runs.emplace_back(texture, copy_->quads.size());
        made.copyInto(copy_->quads);
    }
    return made;
}

} // namespace tolvan
