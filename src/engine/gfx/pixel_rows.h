#pragma once

#include "engine/gfx/bitmap.h"

/// The rasteriser's inner loops, which work on four pixels at a time. A weight runs from 0 to 256.
namespace tolvan::pixel_rows {

inline constexpr int fullWeight = 256;

/// A place in a bitmap, in 65536ths of a pixel from the centre of its first one.
struct FixedPoint {
    int x = 0;
    int y = 0;
};

/// As the rows mix, each pair of channels at once: the products of a channel and the weights add up to no
/// more than 255 * 256, so they do not reach the next channel's bits.
inline Pixel mix(Pixel from, Pixel to, int weight) {
    const Pixel share = static_cast<Pixel>(weight);
    const Pixel rest = fullWeight - share;
    const Pixel redBlue = (from & 0xFF00FF) * rest + (to & 0xFF00FF) * share;
    const Pixel alphaGreen = (from >> 8 & 0xFF00FF) * rest + (to >> 8 & 0xFF00FF) * share;
    return (redBlue >> 8 & 0xFF00FF) | (alphaGreen & 0xFF00FF00);
}
/// A pixel multiplied by a tint, as `blend` multiplies them.
Pixel tinted(Pixel pixel, Pixel tint);

/// Lays one colour over a row.
void fill(Pixel* target, int count, Pixel color);
/// Lays a row, multiplied by `tint`, over another.
void blend(Pixel* target, const Pixel* source, int count, Pixel tint);
/// Lays the pixels from `from` up to `to` of a row of `count` over another, under a tint that changes evenly
/// from the row's first pixel to its last, each as the whole row would have it. Without a source it lays
/// the tint itself.
void blendShaded(Pixel* target, const Pixel* source, int count, Pixel first, Pixel last, int from, int to);

/// Writes the row that lies between two others.
void mix(Pixel* result, const Pixel* from, const Pixel* to, int count, int weight);
/// Writes a row read at places in 256ths of a pixel. It reads the pixel after each place too, and rounds
/// `count` up to a multiple of four.
void resample(Pixel* result, const Pixel* source, const int* places, int count);
/// Writes a row read along a line; beyond the bitmap its edge repeats. It rounds `count` up to a multiple of
/// four.
void sample(Pixel* result, const Bitmap& source, FixedPoint first, FixedPoint last, int count);
/// As `sample`, from `first` on by `step` for each pixel after it.
void sampleStepping(Pixel* result, const Bitmap& source, FixedPoint first, FixedPoint step, int count);
/// Lays a row read along a line as `sampleStepping` reads it, multiplied by `tint`, over another, as `blend`
/// lays it. Only `count` pixels are written.
void sampleOver(Pixel* target, const Bitmap& source, FixedPoint first, FixedPoint step, int count,
                Pixel tint);
/// How far `sample` moves from one pixel to the next. Its `count` places are `first` and then one step
/// after another, so that a part of the row can be sampled on its own.
inline FixedPoint sampleStep(FixedPoint first, FixedPoint last, int count) {
    // Spans of one or two pixels are common, and need no division.
    if (count <= 2)
        return {last.x - first.x, last.y - first.y};
    const int steps = count - 1;
    return {(last.x - first.x) / steps, (last.y - first.y) / steps};
}

} // namespace tolvan::pixel_rows
