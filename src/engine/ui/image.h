#pragma once

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace tolvan {

/// A sprite, or a plain rounded box, in its object's rectangle.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// Whole and undistorted, with room to spare.
        Contain,
        /// Undistorted and cropped to fill the rectangle.
        Cover,
        /// Repeated every `tileSize` units and shifted by `textureOffset`.
        Tile,
    };
    /// Where the filled part starts. `Radial` runs clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    explicit Image(Sprite sprite = {}, Color tint = {}) : sprite(std::move(sprite)) { color = tint; }
    Image(Color boxColor, float radius) : cornerRadius(radius) { color = boxColor; }

    /// An empty sprite shows nothing, unless `cornerRadius` makes this a box.
    Sprite sprite;
    std::optional<float> cornerRadius;
    Fit fit = Fit::Stretch;
    /// The sprite's rim that keeps its shape while the middle stretches.
    std::optional<Insets> border;
    float borderScale = 1;
    /// Boxes and sliced sprites shrink to the filled part; other sprites are cut off.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// The sprite's own size when zero.
    Vec2 tileSize;
    /// In tiles. Raising it moves the picture left and down.
    Vec2 textureOffset;

    void draw(Painter& painter, Rect rect) override;

private:
    Rect filledPart() const;
    void drawTiles(Painter& painter, Rect rect) const;
};

} // namespace tolvan
