#include "engine/gfx/texture.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace tolvan {
namespace {

std::uint64_t nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

/// The longest run of opaque texels among `count` that lie `step` apart from `first`.
Interval longestOpaqueRun(const Pixel* first, int count, std::ptrdiff_t step) {
    Interval longest;
    for (int i = 0; i < count;) {
        if (!isOpaque(first[i * step])) {
            ++i;
            continue;
        }
        const int begin = i;
        while (i < count && isOpaque(first[i * step]))
            ++i;
        if (i - begin > longest.size())
            longest = {begin, i};
    }
    return longest;
}

/// Grows a block of opaque texels from the longest run of them in a row, upwards and downwards as far as
/// every texel of the run's columns is opaque; or from a column's, sideways.
Texture::Block opaqueBlockThrough(const Bitmap& bitmap, int row, int column) {
    const std::ptrdiff_t stride = bitmap.width() > 1 ? bitmap.row(1) - bitmap.row(0) : bitmap.width();
    const auto opaque = [&](Interval columns, Interval rows) {
        for (int y = rows.begin; y < rows.end; ++y)
            if (!std::all_of(bitmap.row(y) + columns.begin, bitmap.row(y) + columns.end, isOpaque))
                return false;
        return true;
    };
    Texture::Block block;
    if (row >= 0) {
        block = {longestOpaqueRun(bitmap.row(row), bitmap.width(), 1), {row, row + 1}};
        if (block.columns.empty())
            return {};
        while (block.rows.begin > 0 && opaque(block.columns, {block.rows.begin - 1, block.rows.begin}))
            --block.rows.begin;
        while (block.rows.end < bitmap.height() &&
               opaque(block.columns, {block.rows.end, block.rows.end + 1}))
            ++block.rows.end;
    } else {
        block = {{column, column + 1}, longestOpaqueRun(bitmap.row(0) + column, bitmap.height(), stride)};
        if (block.rows.empty())
            return {};
        while (block.columns.begin > 0 && opaque({block.columns.begin - 1, block.columns.begin}, block.rows))
            --block.columns.begin;
        while (block.columns.end < bitmap.width() &&
               opaque({block.columns.end, block.columns.end + 1}, block.rows))
            ++block.columns.end;
    }
    return block;
}

} // namespace

Interval Interval::joined(Interval other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    return {std::min(begin, other.begin), std::max(end, other.end)};
}

Texture::Texture(int width, int height)
    : bitmap_(std::max(width, 1), std::max(height, 1)), inked_(bitmap_.height()), version_(nextVersion()) {}

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)), version_(nextVersion()) {
    opaque_ = std::ranges::all_of(bitmap_.pixels(), [](Pixel pixel) { return isOpaque(pixel); });
    for (int y = 0; y < height(); ++y) {
        const Pixel* row = bitmap_.row(y);
        Interval inked{0, width()};
        while (!inked.empty() && row[inked.begin] == 0)
            ++inked.begin;
        while (!inked.empty() && row[inked.end - 1] == 0)
            --inked.end;
        inked_.push_back(inked);
        inkedColumns_ = inkedColumns_.joined(inked);
        if (!inked.empty())
            inkedRows_ = inkedRows_.joined({y, y + 1});
    }
    if (opaque_) {
        opaqueBlocks_.push_back({{0, width()}, {0, height()}});
    } else {
        // Through a quarter, the middle and three quarters of the height and of the width.
        for (const int quarters : {1, 2, 3}) {
            for (const Block block : {opaqueBlockThrough(bitmap_, height() * quarters / 4, -1),
                                      opaqueBlockThrough(bitmap_, -1, width() * quarters / 4)})
                if (!block.columns.empty() && !block.rows.empty() &&
                    std::ranges::none_of(opaqueBlocks_, [&](const Block& known) {
                        return known.columns == block.columns && known.rows == block.rows;
                    }))
                    opaqueBlocks_.push_back(block);
        }
    }
    plainRows_ = std::ranges::all_of(std::views::iota(0, height()), [&](int y) {
        const Pixel* row = bitmap_.row(y);
        return std::all_of(row, row + width(), [&](Pixel pixel) { return pixel == row[0]; });
    });
}

void Texture::write(int x, int y, int width, int height, const std::uint8_t* coverage) {
    const Interval columns{std::max(x, 0), std::min(x + width, bitmap_.width())};
    const Interval rows{std::max(y, 0), std::min(y + height, bitmap_.height())};
    for (int row = rows.begin; row < rows.end; ++row) {
        for (int column = columns.begin; column < columns.end; ++column)
            bitmap_.row(row)[column] = coverage[(row - y) * width + column - x] * 0x01010101u;
        inked_[row] = inked_[row].joined(columns);
    }
    if (!columns.empty() && !rows.empty()) {
        inkedColumns_ = inkedColumns_.joined(columns);
        inkedRows_ = inkedRows_.joined(rows);
    }
    changedRows_ = changedRows_.joined(rows);
    version_ = nextVersion();
    opaque_ = false;
    plainRows_ = false;
    opaqueBlocks_.clear();
}

Interval Texture::takeChangedRows() {
    return std::exchange(changedRows_, {});
}

} // namespace tolvan
