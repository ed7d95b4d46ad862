#include "engine/gfx/bitmap.h"

#include "engine/gfx/image_file.h"

#include <algorithm>

namespace tolvan {
namespace {

Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto alternateChannels = [&](int shift) {
        constexpr Pixel mask = 0x00FF00FF;
        const Pixel sum =
            (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
        return ((sum + 0x00020002) >> 2 & mask) << shift;
    };
    return alternateChannels(0) | alternateChannels(8);
}

} // namespace

Pixel toPixel(Color color) {
    const float alpha = clamp01(color.a) * 255;
    const auto channel = [&](float value) { return static_cast<Pixel>(clamp01(value) * alpha + 0.5f); };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ + 1) {}

Pixel Bitmap::at(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ ? row(y)[x] : 0;
}

Bitmap Bitmap::halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height_ - 1));
        for (int x = 0; x < half.width_; ++x) {
            const int right = std::min(2 * x + 1, width_ - 1);
            half.row(y)[x] = mean(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    return half;
}

bool Bitmap::savePng(const std::string& file) const {
    return image_file::writePng(*this, file);
}

} // namespace tolvan
