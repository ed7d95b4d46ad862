#include "engine/gfx/pixel_rows.h"

#include <algorithm>
#include <cstring>

// The hot loops work on eight pixels at a time where the processor has AVX2, and on four elsewhere; each lane
// works out the same pixel either way.
#if defined(__x86_64__) && defined(__linux__)
#define TOLVAN_WIDE 1
#endif

namespace tolvan::pixel_rows {
namespace {

// The compiler's portable vectors: four or eight pixels, and the same bytes as places, channels or pairs of
// pixels.
using Four = Pixel __attribute__((vector_size(16)));
using Eight = Pixel __attribute__((vector_size(32)));

template <class Pixels>
struct Lanes;

template <>
struct Lanes<Four> {
    using Places = int __attribute__((vector_size(16)));
    using Channels = std::uint16_t __attribute__((vector_size(16)));
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
};

template <>
struct Lanes<Eight> {
    using Places = int __attribute__((vector_size(32)));
    using Channels = std::uint16_t __attribute__((vector_size(32)));
    using Pairs = std::uint64_t __attribute__((vector_size(32)));
};

template <class Pixels>
constexpr int laneCount = sizeof(Pixels) / sizeof(Pixel);
template <class Pixels>
using Places = typename Lanes<Pixels>::Places;
template <class Pixels>
using Channels = typename Lanes<Pixels>::Channels;
template <class Pixels>
using Pairs = typename Lanes<Pixels>::Pairs;

// The helpers are inlined into each loop, so that they take the loop's instructions; nothing passes eight
// pixels between functions, so how AVX changes the way vectors are passed does not matter.
#define TOLVAN_LANES [[gnu::always_inline]] inline
#pragma GCC diagnostic ignored "-Wpsabi"

template <class Pixels>
TOLVAN_LANES Pixels load(const Pixel* pixels) {
    Pixels some;
    std::memcpy(&some, pixels, sizeof some);
    return some;
}

template <class Pixels>
TOLVAN_LANES void store(Pixel* pixels, Pixels some) {
    std::memcpy(pixels, &some, sizeof some);
}

template <class Pixels>
TOLVAN_LANES Pixels repeated(Pixel value) {
    return Pixels{} + value;
}

template <class Pixels>
TOLVAN_LANES Channels<Pixels> redBlue(Pixels pixels) {
    return Channels<Pixels>(pixels) & 0xFF;
}

template <class Pixels>
TOLVAN_LANES Channels<Pixels> alphaGreen(Pixels pixels) {
    return Channels<Pixels>(pixels) >> 8;
}

/// Puts channels that were multiplied by weights back together.
template <class Pixels>
TOLVAN_LANES Pixels joined(Channels<Pixels> redBlue, Channels<Pixels> alphaGreen) {
    return Pixels(redBlue >> 8 | (alphaGreen & 0xFF00));
}

template <class Pixels>
TOLVAN_LANES Channels<Pixels> forBothChannels(Pixels weights) {
    return Channels<Pixels>(weights | weights << 16);
}

template <class Pixels>
TOLVAN_LANES Pixels mixed(Pixels from, Pixels to, Pixels weights) {
    const Channels<Pixels> share = forBothChannels(weights);
    const Channels<Pixels> rest = fullWeight - share;
    return joined<Pixels>(redBlue(from) * rest + redBlue(to) * share,
                          alphaGreen(from) * rest + alphaGreen(to) * share);
}

template <class Pixels>
TOLVAN_LANES Pixels tinted(Pixels pixels, Pixels tints) {
    return joined<Pixels>(redBlue(pixels) * (redBlue(tints) + 1),
                          alphaGreen(pixels) * (alphaGreen(tints) + 1));
}

template <class Pixels>
TOLVAN_LANES Pixels over(Pixels above, Pixels below) {
    const Channels<Pixels> rest = fullWeight - forBothChannels(Pixels(above >> 24));
    return above + joined<Pixels>(redBlue(below) * rest, alphaGreen(below) * rest);
}

template <class Pixels>
TOLVAN_LANES bool allZero(Pixels pixels) {
    const Pairs<Pixels> pairs = Pairs<Pixels>(pixels);
    std::uint64_t any = 0;
    for (int i = 0; i < laneCount<Pixels> / 2; ++i)
        any |= pairs[i];
    return any == 0;
}

template <class Pixels>
TOLVAN_LANES Pixels keptInside(Places<Pixels> places, int length) {
    const Places<Pixels> last = Places<Pixels>{} + ((length - 1) << 16);
    return Pixels((places < last ? places : last) & (places > 0));
}

/// Each of four pixels and the one after it in memory.
TOLVAN_LANES void withNext(Four& lefts, Four& rights, const Pixel* source, Four at) {
    Pairs<Four> first;
    Pairs<Four> second;
    std::memcpy(&first[0], source + at[0], sizeof(std::uint64_t));
    std::memcpy(&first[1], source + at[1], sizeof(std::uint64_t));
    std::memcpy(&second[0], source + at[2], sizeof(std::uint64_t));
    std::memcpy(&second[1], source + at[3], sizeof(std::uint64_t));
    lefts = __builtin_shuffle(Four(first), Four(second), Four{0, 2, 4, 6});
    rights = __builtin_shuffle(Four(first), Four(second), Four{1, 3, 5, 7});
}

TOLVAN_LANES void withNext(Eight& lefts, Eight& rights, const Pixel* source, Eight at) {
    Four lowLefts, lowRights, highLefts, highRights;
    withNext(lowLefts, lowRights, source, __builtin_shufflevector(at, at, 0, 1, 2, 3));
    withNext(highLefts, highRights, source, __builtin_shufflevector(at, at, 4, 5, 6, 7));
    lefts = __builtin_shufflevector(lowLefts, highLefts, 0, 1, 2, 3, 4, 5, 6, 7);
    rights = __builtin_shufflevector(lowRights, highRights, 0, 1, 2, 3, 4, 5, 6, 7);
}

/// Mixes each pixel with the one after it in memory.
template <class Pixels>
TOLVAN_LANES Pixels mixedWithNext(const Pixel* source, Pixels at, Pixels weights) {
    Pixels lefts, rights;
    withNext(lefts, rights, source, at);
    return mixed(lefts, rights, weights);
}

template <class Pixels>
TOLVAN_LANES Pixels lanePlaces() {
    Pixels places{};
    for (int i = 0; i < laneCount<Pixels>; ++i)
        places[i] = i;
    return places;
}

// Each loop takes `Pixels` at a time from `i`, as far as `count`, and leaves `i` where it stopped.

/// Lays pixels, multiplied by `tint`, over the target's.
template <class Pixels>
TOLVAN_LANES void blendInto(Pixel* target, Pixels pixels, Pixel tint) {
    if (allZero(pixels))
        return;
    if (tint != whitePixel)
        pixels = tinted(pixels, repeated<Pixels>(tint));
    store(target, allZero(Pixels(~pixels >> 24)) ? pixels : over(pixels, load<Pixels>(target)));
}

template <class Pixels>
TOLVAN_LANES void blendFrom(int& i, Pixel* target, const Pixel* source, int count, Pixel tint) {
    for (; i + laneCount<Pixels> <= count; i += laneCount<Pixels>)
        blendInto(target + i, load<Pixels>(source + i), tint);
}

template <class Pixels>
TOLVAN_LANES void fillFrom(int& i, Pixel* target, int count, Pixel color) {
    const Pixels colors = repeated<Pixels>(color);
    if (isOpaque(color))
        for (; i + laneCount<Pixels> <= count; i += laneCount<Pixels>)
            store(target + i, colors);
    for (; i + laneCount<Pixels> <= count; i += laneCount<Pixels>)
        store(target + i, over(colors, load<Pixels>(target + i)));
}

template <class Pixels>
TOLVAN_LANES void mixFrom(int& i, Pixel* result, const Pixel* from, const Pixel* to, int count, int weight) {
    for (; i + laneCount<Pixels> <= count; i += laneCount<Pixels>)
        store(result + i, mixed(load<Pixels>(from + i), load<Pixels>(to + i), repeated<Pixels>(weight)));
}

template <class Pixels>
TOLVAN_LANES void resampleFrom(int& i, Pixel* result, const Pixel* source, const int* places, int count) {
    for (; i + laneCount<Pixels> <= count; i += laneCount<Pixels>) {
        const Pixels at = load<Pixels>(reinterpret_cast<const Pixel*>(places) + i);
        store(result + i, mixedWithNext(source, Pixels(at >> 8), Pixels(at & 255)));
    }
}

/// The texels that a bilinear sample mixes, and their weights.
template <class Pixels>
struct Neighbours {
    Pixels upperLeft, upperRight, lowerLeft, lowerRight, across, down;
};

/// The neighbours of each place: the texel at or before it in each direction and the one after.
template <class Pixels>
TOLVAN_LANES void readNeighbours(Neighbours<Pixels>& result, const Pixel* pixels, Pixel width, int columns,
                                 int rows, Pixels xs, Pixels ys) {
    const Pixels x = keptInside<Pixels>(Places<Pixels>(xs), columns);
    const Pixels y = keptInside<Pixels>(Places<Pixels>(ys), rows);
    result.across = x >> 8 & 255;
    result.down = y >> 8 & 255;
    // A neighbour without weight may lie outside the bitmap, so the one below is not read. The one to the
    // right is read but does not count: at worst it is the bitmap's spare pixel.
    const Pixels upper = (y >> 16) * width + (x >> 16);
    const Pixels lower = upper + (Pixels(result.down != 0) & width);
    withNext(result.upperLeft, result.upperRight, pixels, upper);
    withNext(result.lowerLeft, result.lowerRight, pixels, lower);
}

/// Samples `count` places along the line, which starts at `first` and moves by `step`, and hands each
/// `Pixels` to `use` with the place of the first and how many of them are wanted: all of them, but for the
/// last where `count` is not a whole number of them. They go by reference: `use` is a function of its own,
/// which the compiler may build without AVX and leave uninlined, and eight pixels passed by value would then
/// not arrive where it looks for them.
template <class Pixels, class Use>
TOLVAN_LANES void sampleFrom(const Bitmap& source, FixedPoint first, FixedPoint step, int count,
                             const Use& use) {
    if (count <= 0)
        return;
    const Pixel width = source.width();
    const Pixel* pixels = source.row(0);
    // Held here, as writing the results might otherwise be taken to change them.
    const int columns = source.width();
    const int rows = source.height();
    // Unsigned, since the spare places past the end of the row may overflow.
    Pixels xs = Pixel(first.x) + lanePlaces<Pixels>() * Pixel(step.x);
    Pixels ys = Pixel(first.y) + lanePlaces<Pixels>() * Pixel(step.y);
    constexpr int lanes = laneCount<Pixels>;
    // The texels of each group are read while the group before is mixed, so that the reading does not
    // wait for the mixing. Places are kept inside the bitmap, so lanes past the end can be read too.
    Neighbours<Pixels> next;
    readNeighbours(next, pixels, width, columns, rows, xs, ys);
    for (int i = 0; i < count; i += lanes) {
        const Neighbours<Pixels> now = next;
        xs += Pixel(lanes) * step.x;
        ys += Pixel(lanes) * step.y;
        // Short rows are common, and the group after the last is not needed.
        if (i + lanes < count)
            readNeighbours(next, pixels, width, columns, rows, xs, ys);
        use(i,
            mixed(mixed(now.upperLeft, now.upperRight, now.across),
                  mixed(now.lowerLeft, now.lowerRight, now.across), now.down),
            std::min(count - i, lanes));
    }
}

template <class Pixels>
TOLVAN_LANES void sampleFrom(Pixel* result, const Bitmap& source, FixedPoint first, FixedPoint step,
                             int count) {
    sampleFrom<Pixels>(source, first, step, count, [&](int at, const Pixels& some, int wanted) {
        if (wanted == laneCount<Pixels>) {
            store(result + at, some);
            return;
        }
        Pixel samples[laneCount<Pixels>];
        store(samples, some);
        std::copy_n(samples, wanted, result + at);
    });
}

/// Rounds up to a multiple of four.
int wholeFours(int count) {
    return (count + 3) & ~3;
}

} // namespace

Pixel tinted(Pixel pixel, Pixel tint) {
    return tinted(repeated<Four>(pixel), repeated<Four>(tint))[0];
}

namespace {

TOLVAN_LANES void blendTail(int i, Pixel* target, const Pixel* source, int count, Pixel tint) {
    const Four tints = repeated<Four>(tint);
    for (; i < count; ++i)
        target[i] = over(tinted(repeated<Four>(source[i]), tints), repeated<Four>(target[i]))[0];
}

TOLVAN_LANES void fillTail(int i, Pixel* target, int count, Pixel color) {
    const Four colors = repeated<Four>(color);
    for (; i < count; ++i)
        target[i] = over(colors, repeated<Four>(target[i]))[0];
}

/// Samples as `sampleFrom` does and lays the samples over the target.
template <class Pixels>
TOLVAN_LANES void sampleOverFrom(Pixel* target, const Bitmap& source, FixedPoint first, FixedPoint step,
                                 int count, Pixel tint) {
    sampleFrom<Pixels>(source, first, step, count, [&](int at, const Pixels& some, int wanted) {
        if (wanted == laneCount<Pixels>) {
            blendInto(target + at, some, tint);
            return;
        }
        // Laid over a copy of the target's last pixels, as past them there may be none.
        Pixel below[laneCount<Pixels>] = {};
        std::copy_n(target + at, wanted, below);
        blendInto(below, some, tint);
        std::copy_n(below, wanted, target + at);
    });
}

TOLVAN_LANES void mixTail(int i, Pixel* result, const Pixel* from, const Pixel* to, int count, int weight) {
    for (; i < count; ++i)
        result[i] = mix(from[i], to[i], weight);
}

} // namespace

#ifdef TOLVAN_WIDE

namespace {

[[gnu::target("avx2")]] void blendWide(Pixel* target, const Pixel* source, int count, Pixel tint) {
    int i = 0;
    blendFrom<Eight>(i, target, source, count, tint);
    blendFrom<Four>(i, target, source, count, tint);
    blendTail(i, target, source, count, tint);
}

[[gnu::target("avx2")]] void fillWide(Pixel* target, int count, Pixel color) {
    int i = 0;
    fillFrom<Eight>(i, target, count, color);
    fillFrom<Four>(i, target, count, color);
    fillTail(i, target, count, color);
}

[[gnu::target("avx2")]] void mixWide(Pixel* result, const Pixel* from, const Pixel* to, int count,
                                     int weight) {
    int i = 0;
    mixFrom<Eight>(i, result, from, to, count, weight);
    mixFrom<Four>(i, result, from, to, count, weight);
    mixTail(i, result, from, to, count, weight);
}

[[gnu::target("avx2")]] void resampleWide(Pixel* result, const Pixel* source, const int* places, int count) {
    int i = 0;
    count = wholeFours(count);
    resampleFrom<Eight>(i, result, source, places, count);
    resampleFrom<Four>(i, result, source, places, count);
}

[[gnu::target("avx2")]] void sampleWide(Pixel* result, const Bitmap& source, FixedPoint first,
                                        FixedPoint step, int count) {
    sampleFrom<Eight>(result, source, first, step, wholeFours(count));
}

[[gnu::target("avx2")]] void sampleOverWide(Pixel* target, const Bitmap& source, FixedPoint first,
                                            FixedPoint step, int count, Pixel tint) {
    sampleOverFrom<Eight>(target, source, first, step, count, tint);
}

const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}();

} // namespace

#define TOLVAN_WIDE_CALL(function, ...)                                                                      \
    if (wide)                                                                                                \
        return function(__VA_ARGS__);
#else
#define TOLVAN_WIDE_CALL(function, ...)
#endif

void fill(Pixel* target, int count, Pixel color) {
    TOLVAN_WIDE_CALL(fillWide, target, count, color)
    int i = 0;
    fillFrom<Four>(i, target, count, color);
    fillTail(i, target, count, color);
}

void blend(Pixel* target, const Pixel* source, int count, Pixel tint) {
    TOLVAN_WIDE_CALL(blendWide, target, source, count, tint)
    int i = 0;
    blendFrom<Four>(i, target, source, count, tint);
    blendTail(i, target, source, count, tint);
}

void blendShaded(Pixel* target, const Pixel* source, int count, Pixel first, Pixel last, int from, int to) {
    const int step = (fullWeight << 16) / std::max(count - 1, 1);
    for (int i = from; i < to; ++i) {
        const Four tint = repeated<Four>(mix(first, last, i * step >> 16));
        target[i] =
            over(source ? tinted(repeated<Four>(source[i]), tint) : tint, repeated<Four>(target[i]))[0];
    }
}

void mix(Pixel* result, const Pixel* from, const Pixel* to, int count, int weight) {
    TOLVAN_WIDE_CALL(mixWide, result, from, to, count, weight)
    int i = 0;
    mixFrom<Four>(i, result, from, to, count, weight);
    mixTail(i, result, from, to, count, weight);
}

void resample(Pixel* result, const Pixel* source, const int* places, int count) {
    TOLVAN_WIDE_CALL(resampleWide, result, source, places, count)
    int i = 0;
    resampleFrom<Four>(i, result, source, places, wholeFours(count));
}

void sampleOver(Pixel* target, const Bitmap& source, FixedPoint first, FixedPoint step, int count,
                Pixel tint) {
    TOLVAN_WIDE_CALL(sampleOverWide, target, source, first, step, count, tint)
    sampleOverFrom<Four>(target, source, first, step, count, tint);
}

void sample(Pixel* result, const Bitmap& source, FixedPoint first, FixedPoint last, int count) {
    sampleStepping(result, source, first, sampleStep(first, last, count), count);
}

void sampleStepping(Pixel* result, const Bitmap& source, FixedPoint first, FixedPoint step, int count) {
    TOLVAN_WIDE_CALL(sampleWide, result, source, first, step, count)
    sampleFrom<Four>(result, source, first, step, wholeFours(count));
}

} // namespace tolvan::pixel_rows
