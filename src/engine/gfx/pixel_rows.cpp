#include "engine/gfx/pixel_rows.h"

#include <algorithm>
#include <cstring>

// Where the processor has AVX2 the hot loops run a copy built for it, which works out the same pixels.
#if defined(__x86_64__) && defined(__linux__)
#define TOLVAN_HOT [[gnu::target_clones("avx2", "default")]]
#else
#define TOLVAN_HOT
#endif

namespace tolvan::pixel_rows {
namespace {

// The compiler's portable vectors: the same sixteen bytes as four pixels or places, eight channels or
// two halves.
using Four = Pixel __attribute__((vector_size(16)));
using Places = int __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

Four load(const Pixel* pixels) {
    Four four;
    std::memcpy(&four, pixels, sizeof four);
    return four;
}

void store(Pixel* pixels, Four four) {
    std::memcpy(pixels, &four, sizeof four);
}

Four repeated(Pixel value) {
    return Four{} + value;
}

Channels redBlue(Four pixels) {
    return Channels(pixels) & 0xFF;
}

Channels alphaGreen(Four pixels) {
    return Channels(pixels) >> 8;
}

/// Puts channels that were multiplied by weights back together.
Four joined(Channels redBlue, Channels alphaGreen) {
    return Four(redBlue >> 8 | (alphaGreen & 0xFF00));
}

Channels forBothChannels(Four weights) {
    return Channels(weights | weights << 16);
}

Four mixed(Four from, Four to, Four weights) {
    const Channels share = forBothChannels(weights);
    const Channels rest = fullWeight - share;
    return joined(redBlue(from) * rest + redBlue(to) * share,
                  alphaGreen(from) * rest + alphaGreen(to) * share);
}

Four tinted(Four pixels, Four tints) {
    return joined(redBlue(pixels) * (redBlue(tints) + 1), alphaGreen(pixels) * (alphaGreen(tints) + 1));
}

Four over(Four above, Four below) {
    const Channels rest = fullWeight - forBothChannels(above >> 24);
    return above + joined(redBlue(below) * rest, alphaGreen(below) * rest);
}

bool allZero(Four pixels) {
    return (Halves(pixels)[0] | Halves(pixels)[1]) == 0;
}

Four keptInside(Places places, int length) {
    const Places last = Places{} + ((length - 1) << 16);
    return Four((places < last ? places : last) & (places > 0));
}

/// Mixes each of four pixels with the one after it in memory.
[[gnu::always_inline]] inline Four mixedWithNext(const Pixel* source, Four at, Four weights) {
    Halves first;
    Halves second;
    std::memcpy(&first[0], source + at[0], sizeof(std::uint64_t));
    std::memcpy(&first[1], source + at[1], sizeof(std::uint64_t));
    std::memcpy(&second[0], source + at[2], sizeof(std::uint64_t));
    std::memcpy(&second[1], source + at[3], sizeof(std::uint64_t));
    const Four lefts = __builtin_shuffle(Four(first), Four(second), Four{0, 2, 4, 6});
    const Four rights = __builtin_shuffle(Four(first), Four(second), Four{1, 3, 5, 7});
    return mixed(lefts, rights, weights);
}

} // namespace

Pixel mix(Pixel from, Pixel to, int weight) {
    return mixed(repeated(from), repeated(to), repeated(weight))[0];
}

void fill(Pixel* target, int count, Pixel color) {
    const Four colors = repeated(color);
    int i = 0;
    if (isOpaque(color))
        for (; i + 4 <= count; i += 4)
            store(target + i, colors);
    for (; i + 4 <= count; i += 4)
        store(target + i, over(colors, load(target + i)));
    for (; i < count; ++i)
        target[i] = over(colors, repeated(target[i]))[0];
}

TOLVAN_HOT void blend(Pixel* target, const Pixel* source, int count, Pixel tint) {
    const Four tints = repeated(tint);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Four pixels = load(source + i);
        if (allZero(pixels))
            continue;
        if (tint != whitePixel)
            pixels = tinted(pixels, tints);
        store(target + i, allZero(~pixels >> 24) ? pixels : over(pixels, load(target + i)));
    }
    for (; i < count; ++i)
        target[i] = over(tinted(repeated(source[i]), tints), repeated(target[i]))[0];
}

void blendShaded(Pixel* target, const Pixel* source, int count, Pixel first, Pixel last) {
    const int step = (fullWeight << 16) / std::max(count - 1, 1);
    for (int i = 0; i < count; ++i) {
        const Four tint = repeated(mix(first, last, i * step >> 16));
        target[i] = over(source ? tinted(repeated(source[i]), tint) : tint, repeated(target[i]))[0];
    }
}

TOLVAN_HOT void mix(Pixel* result, const Pixel* from, const Pixel* to, int count, int weight) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        store(result + i, mixed(load(from + i), load(to + i), repeated(weight)));
    for (; i < count; ++i)
        result[i] = mix(from[i], to[i], weight);
}

TOLVAN_HOT void resample(Pixel* result, const Pixel* source, const int* places, int count) {
    for (int i = 0; i < count; i += 4) {
        Four at;
        std::memcpy(&at, places + i, sizeof at);
        store(result + i, mixedWithNext(source, at >> 8, at & 255));
    }
}

FixedPoint sampleStep(FixedPoint first, FixedPoint last, int count) {
    const int steps = std::max(count - 1, 1);
    return {(last.x - first.x) / steps, (last.y - first.y) / steps};
}

TOLVAN_HOT void sample(Pixel* result, const Bitmap& source, FixedPoint first, FixedPoint last, int count) {
    const FixedPoint step = sampleStep(first, last, count);
    const Pixel width = source.width();
    const Pixel* pixels = source.row(0);
    // Unsigned, since the spare places past the end of the row may overflow.
    Four xs = Pixel(first.x) + Four{0, 1, 2, 3} * Pixel(step.x);
    Four ys = Pixel(first.y) + Four{0, 1, 2, 3} * Pixel(step.y);
    for (int i = 0; i < count; i += 4, xs += 4u * step.x, ys += 4u * step.y) {
        const Four x = keptInside(Places(xs), source.width());
        const Four y = keptInside(Places(ys), source.height());
        const Four across = x >> 8 & 255;
        const Four down = y >> 8 & 255;
        // A neighbour without weight may lie outside the bitmap, so the one below is not read. The one to
        // the right is read but does not count: at worst it is the bitmap's spare pixel.
        const Four upper = (y >> 16) * width + (x >> 16);
        const Four lower = upper + (Four(down != 0) & width);
        store(result + i,
              mixed(mixedWithNext(pixels, upper, across), mixedWithNext(pixels, lower, across), down));
    }
}

} // namespace tolvan::pixel_rows
