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

/// Grows a block on each side as far as every texel that it takes in holds: up and down first, or sideways.
template <class Holds>
Texture::Block grown(const Bitmap& bitmap, Texture::Block block, const Holds& holds,
                     bool sidewaysFirst = false) {
    const auto allHold = [&](Interval columns, Interval rows) {
        for (int y = rows.begin; y < rows.end; ++y)
            if (!std::all_of(bitmap.row(y) + columns.begin, bitmap.row(y) + columns.end, holds))
                return false;
        return true;
    };
    Interval& rows = block.rows;
    Interval& columns = block.columns;
    const auto upAndDown = [&] {
        while (rows.begin > 0 && allHold(columns, {rows.begin - 1, rows.begin}))
            --rows.begin;
        while (rows.end < bitmap.height() && allHold(columns, {rows.end, rows.end + 1}))
            ++rows.end;
    };
    const auto sideways = [&] {
        while (columns.begin > 0 && allHold({columns.begin - 1, columns.begin}, rows))
            --columns.begin;
        while (columns.end < bitmap.width() && allHold({columns.end, columns.end + 1}, rows))
            ++columns.end;
    };
    if (sidewaysFirst) {
        sideways();
        upAndDown();
    } else {
        upAndDown();
        sideways();
    }
    return block;
}

/// The columns from the first to the last in which two rows of `width` pixels differ.
Interval unlikeColumns(const Pixel* row, const Pixel* other, int width) {
    // Most rows of a picture that repeat the one above do so throughout, or for all but a few columns.
    if (std::equal(row, row + width, other))
        return {};
    Interval unlike{0, width};
    while (row[unlike.begin] == other[unlike.begin])
        ++unlike.begin;
    while (row[unlike.end - 1] == other[unlike.end - 1])
        --unlike.end;
    return unlike;
}

} // namespace

Interval Interval::joined(Interval other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    return {std::min(begin, other.begin), std::max(end, other.end)};
}

Texture::Texture(int width, int height)
    : bitmap_(std::max(width, 1), std::max(height, 1)), inked_(bitmap_.height()),
      unlikeBelow_(bitmap_.height(), Interval{0, bitmap_.width()}), version_(nextVersion()) {}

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
        unlikeBelow_.push_back(y + 1 < height() ? unlikeColumns(row, bitmap_.row(y + 1), width())
                                                : Interval{});
        inkedColumns_ = inkedColumns_.joined(inked);
        if (!inked.empty())
            inkedRows_ = inkedRows_.joined({y, y + 1});
    }
    if (opaque_) {
        opaqueBlocks_.push_back({{0, width()}, {0, height()}});
    } else {
        // From the longest runs through a quarter, the middle and three quarters of the height and of the
        // width: a run is as long as it goes, so one of a row grows only up and down, one of a column
        // sideways.
        for (const int quarters : {1, 2, 3}) {
            const int y = height() * quarters / 4;
            const int x = width() * quarters / 4;
            for (const Block seed :
                 {Block{longestOpaqueRun(bitmap_.row(y), width(), 1), {y, y + 1}},
                  Block{{x, x + 1}, longestOpaqueRun(bitmap_.row(0) + x, height(), width())}}) {
                if (seed.columns.empty() || seed.rows.empty())
                    continue;
                const Block block = grown(bitmap_, seed, isOpaque);
                if (std::ranges::find(opaqueBlocks_, block) == opaqueBlocks_.end())
                    opaqueBlocks_.push_back(block);
            }
        }
    }
    // Smaller blocks are not worth looking for.
    constexpr long long leastFlatTexels = 64;
    const Block middle{{width() / 2, width() / 2 + 1}, {height() / 2, height() / 2 + 1}};
    const Pixel color = bitmap_.row(middle.rows.begin)[middle.columns.begin];
    for (const bool sidewaysFirst : {false, true})
        if (const Block flat = grown(
                bitmap_, middle, [&](Pixel pixel) { return pixel == color; }, sidewaysFirst);
            static_cast<long long>(flat.columns.size()) * flat.rows.size() >= leastFlatTexels &&
            std::ranges::find(flatBlocks_, flat) == flatBlocks_.end()) {
            flatBlocks_.push_back(flat);
            flatColor_ = color;
        }
    plainRows_ = std::ranges::all_of(std::views::iota(0, height()), [&](int y) {
        const Pixel* row = bitmap_.row(y);
        return std::all_of(row, row + width(), [&](Pixel pixel) { return pixel == row[0]; });
    });
    alikeRows_ = std::ranges::all_of(unlikeBelow_, &Interval::empty);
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
        // A written row may now differ anywhere from the ones above and below it.
        for (int row = std::max(rows.begin - 1, 0); row < rows.end; ++row)
            unlikeBelow_[row] = {0, bitmap_.width()};
    }
    changedRows_ = changedRows_.joined(rows);
    version_ = nextVersion();
    opaque_ = false;
    plainRows_ = false;
    alikeRows_ = false;
    opaqueBlocks_.clear();
    flatBlocks_.clear();
}

Interval Texture::takeChangedRows() {
    return std::exchange(changedRows_, {});
}

} // namespace tolvan
