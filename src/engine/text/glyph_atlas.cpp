/*
 * Keeps rendered glyphs in shared textures so that later requests can reuse them. find looks up a
 * packed key and, on a miss, has add place the image on the current shelf, a row of images side by
 * side. openPage supplies fresh pages and, at the limit, forgets the entries of the page it gives
 * up.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/gfx/texture.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr int pageSize = 1024;
constexpr std::size_t mostPages = 3;

// Rounds to the nearest quarter: 0.3 gives 1. A shift of 0.9 would give 4 and is held at 3.
std::uint64_t quarters(float pixels, int most) {
    return std::clamp(truncate(pixels * 4 + 0.5f), 0, most);
}

Vec2 point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::find(fonts::Glyph glyph, float size, float rim, float shift) {
    const std::uint64_t rimSteps = quarters(rim, 255);
    const std::uint64_t shiftSteps = quarters(shift, 3);
    // Each part has bits of its own: size from bit 40 in 64ths of a pixel, then rim, shift, face,
    // slant and index. The clamps keep the measured parts from spilling into their neighbours.
    const std::uint64_t key = quarters(size * 16, 0xFFFF) << 40 | rimSteps << 32 | shiftSteps << 24 |
                              static_cast<std::uint64_t>(glyph.face) << 17 | glyph.italic << 16 | glyph.index;
    if (const auto found = entries_.find(key); found != entries_.end())
        return found->second;
    Entry entry = add(fonts::render(glyph, size, rimSteps / 4.f, shiftSteps / 4.f));
    return entries_.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::add(const fonts::GlyphImage& image) {
    if (image.coverage.empty() || image.width > pageSize || image.height > pageSize)
        return {};
    if (shelfUsed_ + image.width > pageSize) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = shelfUsed_ = 0;
    }
    if (pages_.empty() || shelfTop_ + image.height > pageSize)
        openPage();

    pages_.back()->write(shelfUsed_, shelfTop_, image.width, image.height, image.coverage.data());
    const Vec2 size = point(image.width, image.height);
    const Vec2 corner = point(shelfUsed_, shelfTop_);
    const Vec2 bottomLeft = point(image.left, image.top - image.height);
    shelfUsed_ += image.width;
    shelfHeight_ = std::max(shelfHeight_, image.height);
    return {pages_.back(), {corner, corner + size}, {bottomLeft, bottomLeft + size}};
}

void GlyphAtlas::openPage() {
    if (pages_.size() == mostPages) {
        // This comes before the page is popped, since the test compares with it. Blank entries go
        // too, or they would pile up.
        std::erase_if(entries_, [&](const auto& item) {
            return !item.second.texture || item.second.texture == pages_.front();
        });
        pages_.pop_front();
        ++evictions_;
    }
    pages_.push_back(std::make_shared<Texture>(pageSize, pageSize));
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

} // namespace tolvan
