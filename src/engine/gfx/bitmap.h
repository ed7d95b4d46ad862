#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tolvan {

/// 0xAARRGGBB, with red, green and blue premultiplied by the opacity.
using Pixel = std::uint32_t;

inline constexpr Pixel whitePixel = 0xFFFFFFFF;

/// Channels outside 0 to 1 stop at those ends.
Pixel toPixel(Color color);

constexpr bool isOpaque(Pixel pixel) {
    return pixel >> 24 == 255;
}

/// Rows of pixels that lie `stride` pixels apart in memory owned elsewhere, such as a window's.
class BitmapView {
public:
    BitmapView() = default;
    BitmapView(Pixel* pixels, int width, int height, std::ptrdiff_t stride)
        : pixels_(pixels), width_(width), height_(height), stride_(stride) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Pixel* row(int y) const { return pixels_ + y * stride_; }

private:
    Pixel* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
};

/// Rows of pixels in memory, from the top left. One spare pixel follows the last, so that a pixel can be
/// read together with the one after it anywhere.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::span<Pixel> pixels() { return std::span(pixels_).first(pixels_.size() - 1); }
    std::span<const Pixel> pixels() const { return std::span(pixels_).first(pixels_.size() - 1); }
    BitmapView view() { return {pixels_.data(), width_, height_, width_}; }
    /// Transparent outside the bitmap.
    Pixel at(int x, int y) const;

    /// Half as wide and high (rounded up), each pixel the mean of four.
    Bitmap halved() const;
    /// False when the file cannot be written.
    [[nodiscard]] bool savePng(const std::string& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_ = std::vector<Pixel>(1);
};

} // namespace tolvan
