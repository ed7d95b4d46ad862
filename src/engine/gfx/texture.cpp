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

/// Grows a block of opaque texels from the longest run of them in a row, upwards and downwards as far as
/// every texel of the run's columns is opaque.
std::pair<Interval, Interval> opaqueBlockThrough(const Bitmap& bitmap, int y) {
    const Pixel* row = bitmap.row(y);
    Interval columns;
    for (int x = 0; x < bitmap.width();) {
        if (!isOpaque(row[x])) {
            ++x;
            continue;
        }
        const int begin = x;
        while (x < bitmap.width() && isOpaque(row[x]))
            ++x;
        if (x - begin > columns.size())
            columns = {begin, x};
    }
    if (columns.empty())
        return {};
    const auto opaqueRow = [&](int at) {
        return std::all_of(bitmap.row(at) + columns.begin, bitmap.row(at) + columns.end, isOpaque);
    };
    Interval rows{y, y + 1};
    while (rows.begin > 0 && opaqueRow(rows.begin - 1))
        --rows.begin;
    while (rows.end < bitmap.height() && opaqueRow(rows.end))
        ++rows.end;
    return {columns, rows};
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
        opaqueColumns_ = {0, width()};
        opaqueRows_ = {0, height()};
    } else {
        // Through a quarter, the middle and three quarters of the height, which finds most of a panel.
        for (const int y : {height() / 4, height() / 2, height() * 3 / 4}) {
            const auto [columns, rows] = opaqueBlockThrough(bitmap_, y);
            if (static_cast<long long>(columns.size()) * rows.size() >
                static_cast<long long>(opaqueColumns_.size()) * opaqueRows_.size()) {
                opaqueColumns_ = columns;
                opaqueRows_ = rows;
            }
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
    opaqueColumns_ = opaqueRows_ = {};
}

Interval Texture::takeChangedRows() {
    return std::exchange(changedRows_, {});
}

} // namespace tolvan
