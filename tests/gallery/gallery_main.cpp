// Lays pictures out in rows on one sheet and writes it as a JPEG, or as a PNG if OUT ends in .png:
//   tolvan-gallery OUT.jpg first.png,second.png third.png,...
// Each argument after the first is a row. Every picture is scaled to the same height.

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/gfx/image_file.h"

#include <algorithm>
#include <cstdio>
#include <ranges>

namespace tolvan {
namespace {

constexpr int tileHeight = 384;
constexpr int gap = 14;
constexpr int cornerRadius = 16;
constexpr Pixel background = 0xFF2B2250;

/// Each pixel the mean of the source pixels that it covers.
Bitmap scaled(const Bitmap& source, int width, int height) {
    Bitmap result(width, height);
    const double stepX = static_cast<double>(source.width()) / width;
    const double stepY = static_cast<double>(source.height()) / height;
    for (int y = 0; y < height; ++y) {
        const int top = static_cast<int>(y * stepY);
        // When scaling up, a step is below 1 and a span can round down to nothing. Taking at least
        // one source row keeps count above 0 for the division below: from 192 rows to 384 the step
        // is 0.5, and y = 0 would otherwise cover no row.
        const int bottom = std::max(top + 1, static_cast<int>((y + 1) * stepY));
        for (int x = 0; x < width; ++x) {
            const int left = static_cast<int>(x * stepX);
            const int right = std::max(left + 1, static_cast<int>((x + 1) * stepX));
            unsigned sum[3] = {0, 0, 0};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += source.at(sx, sy) >> (8 * channel) & 0xFF;
            const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
            // The result is opaque: only the three low channels are averaged, and the source's top
            // byte is dropped.
            Pixel pixel = 0xFF000000;
            // Adding half the count rounds to the nearest value instead of down: a sum of 7 over 4
            // pixels gives (7 + 2) / 4 = 2.
            for (int channel = 0; channel < 3; ++channel)
                pixel |= (sum[channel] + count / 2) / count << (8 * channel);
            result.row(y)[x] = pixel;
        }
    }
    return result;
}

// Clamps the point into the box shrunk by the radius and compares squared distances. Along a
// straight edge one difference is 0 and the other at most 16. For the corner (0, 0) the clamped
// point is (16, 16), and 256 + 256 exceeds 256, so it lies outside.
bool insideRoundedBox(int x, int y, int width, int height) {
    const int cx = std::clamp(x, cornerRadius, width - 1 - cornerRadius);
    const int cy = std::clamp(y, cornerRadius, height - 1 - cornerRadius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= cornerRadius * cornerRadius;
}

void paste(Bitmap& sheet, const Bitmap& tile, int left, int top) {
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (insideRoundedBox(x, y, tile.width(), tile.height()))
                sheet.row(top + y)[left + x] = tile.row(y)[x];
}

// A file that can't be read and one that can't be decoded end in the same message.
Bitmap readTile(const std::string& file) {
    const std::optional<std::string> bytes = resources::readFile(file);
    std::optional<Bitmap> picture = bytes ? image_file::decode(*bytes) : std::nullopt;
    if (!picture)
        fail(format("{} is no picture", file));
    // Keeps the proportions and rounds the width down: 800 x 600 becomes 800 * 384 / 600 = 512
    // wide.
    const int width = picture->width() * tileHeight / picture->height();
    return scaled(*picture, width, tileHeight);
}

// Starts one gap short because gaps belong only between tiles: two tiles of 512 give -14 + 526 +
// 526 = 1038.
int rowWidth(const std::vector<Bitmap>& row) {
    int width = -gap;
    for (const Bitmap& tile : row)
        width += tile.width() + gap;
    return width;
}

} // namespace
} // namespace tolvan

int main(int argc, char** argv) try {
    using namespace tolvan;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.jpg PICTURE[,PICTURE...]...\n", argv[0]);
        return 2;
    }
    std::vector<std::vector<Bitmap>> rows;
    for (int argument = 2; argument < argc; ++argument) {
        rows.emplace_back();
        for (const auto file : std::string_view(argv[argument]) | std::views::split(','))
            rows.back().push_back(readTile(std::string(file.begin(), file.end())));
    }
    int width = 0;
    for (const auto& row : rows)
        width = std::max(width, rowWidth(row));
    const int rowCount = static_cast<int>(rows.size());
    // Each row has a gap above it and the last one also a gap below: two rows need 2 * 398 + 14 =
    // 810 pixels.
    Bitmap sheet(width + 2 * gap, rowCount * (tileHeight + gap) + gap);
    std::ranges::fill(sheet.pixels(), background);
    for (int index = 0; index < rowCount; ++index) {
        // Centres a narrower row by half the width it lacks; the widest starts one gap from the
        // edge.
        int left = gap + (width - rowWidth(rows[index])) / 2;
        for (const Bitmap& tile : rows[index]) {
            paste(sheet, tile, left, gap + index * (tileHeight + gap));
            left += tile.width() + gap;
        }
    }
    const std::string out = argv[1];
    if (!(out.ends_with(".png") ? image_file::writePng(sheet, out) : image_file::writeJpeg(sheet, out, 84)))
        fail(format("could not write {}", argv[1]));
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
