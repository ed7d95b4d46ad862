/*
 * Works out which part of the rectangle is filled and draws into it by one of several ways. A
 * missing sprite means a box or nothing; otherwise a border comes first, then tiling, then a
 * radial fill, and the plain fits come last. Tiles and plain fits share `drawCropped`, which cuts
 * the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/gfx/painter.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

Rect partOf(Rect whole, Rect fractions) {
    return {whole.at(fractions.min), whole.at(fractions.max)};
}

/// Draws as much of a sprite standing at `place` as lies within `window`.
void drawCropped(Painter& painter, const Sprite& sprite, Rect place, Rect window, Color color) {
    const Rect shown = place.intersection(window);
    if (shown.empty())
        return;
    // The early return also rules out a `place` without area, which would divide by zero here. A
    // place 100 wide seen through its first 25 units draws the fractions 0 to 0.25.
    const Vec2 perUnit{1 / place.width(), 1 / place.height()};
    painter.sprite(sprite, shown, color,
                   {(shown.min - place.min) * perUnit, (shown.max - place.min) * perUnit});
}

} // namespace

void Image::draw(Painter& painter, Rect rect) {
    const Rect filled = partOf(rect, filledPart());
    if (filled.empty())
        return;
    if (!sprite) {
        if (cornerRadius)
            painter.box(filled, color, *cornerRadius);
    } else if (border) {
        painter.sliced(sprite, filled, *border, color, borderScale);
    } else if (fit == Fit::Tile) {
        drawTiles(painter, filled);
    } else if (fillFrom == FillFrom::Radial) {
        // Starts at 90 degrees, the top, and the negative sweep goes clockwise: an amount of 0.25
        // covers -90 degrees.
        painter.spriteSector(sprite, rect, 90, -360 * clamp01(fillAmount), color);
    } else {
        const Vec2 own = sprite.size();
        // The braces matter: they make `minmax` return values, where two plain arguments would
        // give references to dead temporaries. A 200 x 100 sprite in a 100 x 100 rectangle has
        // ratios 0.5 and 1, so `Contain` draws 100 x 50 and `Cover` 200 x 100, cropped.
        const auto [within, beyond] = std::minmax({rect.width() / own.x, rect.height() / own.y});
        const Rect place = fit == Fit::Stretch
                               ? rect
                               : Rect::around(rect.centre(), own * (fit == Fit::Cover ? beyond : within));
        // The place comes from the whole rectangle, so the picture stands still while the fill
        // grows.
        drawCropped(painter, sprite, place, filled, color);
    }
}

Rect Image::filledPart() const {
    const float amount = clamp01(fillAmount);
    switch (fillFrom) {
    case FillFrom::Left: return {{0, 0}, {amount, 1}};
    case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
    case FillFrom::Bottom: return {{0, 0}, {1, amount}};
    case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
    case FillFrom::Radial: break;
    }
    return Painter::wholePicture;
}

void Image::drawTiles(Painter& painter, Rect rect) const {
    constexpr int mostTiles = 64;
    const Vec2 tile = tileSize == Vec2{} ? sprite.size() : tileSize;
    // Just the fraction counts, and `floor` keeps it from 0 up to 1 for negative offsets too:
    // -0.25 becomes 0.75. The first tile thus starts at or before the corner and leaves no gap.
    const Vec2 shift{textureOffset.x - std::floor(textureOffset.x),
                     textureOffset.y - std::floor(textureOffset.y)};
    const auto corner = [&](int column, int row) {
        return rect.min + (Vec2{static_cast<float>(column), static_cast<float>(row)} - shift) * tile;
    };
    // The cap on rows and columns bounds the work when tiles are tiny; what lies beyond it stays
    // empty.
    for (int row = 0; row < mostTiles && corner(0, row).y < rect.max.y; ++row)
        for (int column = 0; column < mostTiles && corner(column, 0).x < rect.max.x; ++column)
            drawCropped(painter, sprite, {corner(column, row), corner(column + 1, row + 1)}, rect, color);
}

} // namespace tolvan
