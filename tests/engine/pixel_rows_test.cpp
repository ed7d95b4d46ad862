/*
 * Checks the loops that work on whole rows of pixels against the same work done one pixel at a
 * time. The tests run every count from 1 to longest on random pixels and compare exactly, with no
 * tolerance for rounding. Most take a call for a single pixel as the reference; sampledAlone() is
 * a separate one, built from the mix of two pixels, that also catches errors which long and short
 * rows share. Places in a bitmap are fixed-point numbers with 16 bits of fraction, while those for
 * resample() have 8.
 */
#include "engine/gfx/pixel_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tolvan {
namespace {

/// Premultiplied pixels of every kind: transparent, opaque and in between.
std::vector<Pixel> randomPixels(int count, std::mt19937& random) {
    std::vector<Pixel> pixels(count);
    for (Pixel& pixel : pixels) {
        // Two of the four kinds take a random alpha, so about half of the pixels are usually
        // see-through.
        const int kind = static_cast<int>(random() % 4);
        const Pixel alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        // No channel may exceed alpha in a premultiplied pixel. The remainder by alpha + 1 sees to
        // that: alpha 0 gives only 0, and alpha 255 gives 0 to 255.
        const auto channel = [&] { return static_cast<Pixel>(random() % (alpha + 1)); };
        pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
    return pixels;
}

// The loops take several pixels at a time and the rest one by one: whichever way a pixel is reached, it
// comes out the same as when it is worked out on its own.
class PixelRowsTest : public testing::Test {
protected:
    // A fixed seed, and a new fixture for each test, so a failure comes back with the same pixels
    // whichever tests run.
    std::mt19937 random_{7};
    /// Counts that end at every place in a group of pixels, up to several groups.
    static constexpr int longest = 41;
};

TEST_F(PixelRowsTest, RowsBlendMixAndFillAsTheirPixelsDoOneByOne) {
    // A tint that changes nothing, a see-through one and an opaque coloured one.
    for (const Pixel tint : {whitePixel, Pixel{0x80402010}, Pixel{0xFF20FF80}})
        for (int count = 1; count <= longest; ++count) {
            const std::vector<Pixel> below = randomPixels(count, random_);
            const std::vector<Pixel> above = randomPixels(count, random_);
            // blend() and fill() work in place, so each starts from its own copy and below stays
            // as it was for the single pixels.
            std::vector<Pixel> row = below;
            pixel_rows::blend(row.data(), above.data(), count, tint);
            std::vector<Pixel> mixed(count);
            // From 0 to 256 with both ends, one more than a fraction of 8 bits can reach.
            const int weight = static_cast<int>(random_() % 257);
            pixel_rows::mix(mixed.data(), below.data(), above.data(), count, weight);
            // Filled with a colour of every kind in turn.
            const Pixel color = above[count % above.size()];
            std::vector<Pixel> filled = below;
            pixel_rows::fill(filled.data(), count, color);
            for (int i = 0; i < count; ++i) {
                Pixel alone = below[i];
                pixel_rows::blend(&alone, &above[i], 1, tint);
                ASSERT_EQ(row[i], alone) << "pixel " << i << " of " << count;
                Pixel filledAlone = below[i];
                pixel_rows::fill(&filledAlone, 1, color);
                ASSERT_EQ(filled[i], filledAlone) << "pixel " << i << " of " << count;
                ASSERT_EQ(mixed[i], pixel_rows::mix(below[i], above[i], weight)) << i << " of " << count;
            }
        }
}

TEST_F(PixelRowsTest, ResampledRowsReadEachPlaceAsOnItsOwn) {
    const std::vector<Pixel> source = randomPixels(65, random_);
    for (int count = 1; count <= longest; ++count) {
        // Three entries more than are asked for, in places as in the row. They hold valid places
        // too, and what ends up in the row's spare pixels is not compared.
        std::vector<int> places(count + 3);
        for (int& place : places)
            place = static_cast<int>(random_() % (64 * 256));
        std::vector<Pixel> row(count + 3);
        pixel_rows::resample(row.data(), source.data(), places.data(), count);
        for (int i = 0; i < count; ++i) {
            const int place = places[i];
            // The upper bits choose the pixel and the lower 8 weigh its right neighbour: place
            // 1000 mixes source[3] and source[4] with weight 232, as 1000 = 3 * 256 + 232.
            ASSERT_EQ(row[i], pixel_rows::mix(source[place >> 8], source[(place >> 8) + 1], place & 255))
                << "pixel " << i << " of " << count;
        }
    }
}

/// Lines across a bitmap of 23 by 17, turned, backwards, and from beyond its edges.
constexpr pixel_rows::FixedPoint lines[][2] = {{{-70000, 30000}, {1500000, 900000}},
                                               {{1400000, 1000000}, {20000, 5000}},
                                               {{300000, -200000}, {310000, 1300000}},
                                               {{-500000, 500000}, {1700000, 500000}}};

TEST_F(PixelRowsTest, SampledRowsReadEachPlaceAsOnItsOwn) {
    Bitmap bitmap(23, 17);
    const std::vector<Pixel> texels = randomPixels(23 * 17, random_);
    // Relies on the bitmap's rows following one another without gaps, in the order of the texels.
    std::ranges::copy(texels, bitmap.pixels().begin());
    for (const auto& [first, last] : lines)
        for (int count = 1; count <= longest; ++count) {
            std::vector<Pixel> row(count + 3);
            pixel_rows::sample(row.data(), bitmap, first, last, count);
            const pixel_rows::FixedPoint step = pixel_rows::sampleStep(first, last, count);
            for (int i = 0; i < count; ++i) {
                // Each place is worked out from the first one by whole steps, which the row must
                // match exactly, however it gets from pixel to pixel.
                const pixel_rows::FixedPoint at{first.x + i * step.x, first.y + i * step.y};
                // Room for count + 3 pixels, as the rows have, though only the first is asked for.
                Pixel alone[4];
                pixel_rows::sample(alone, bitmap, at, at, 1);
                ASSERT_EQ(row[i], alone[0]) << "pixel " << i << " of " << count;
            }
        }
}

TEST_F(PixelRowsTest, RowsSampledOverOthersComeOutAsSampledAndThenBlended) {
    Bitmap bitmap(23, 17);
    const std::vector<Pixel> texels = randomPixels(23 * 17, random_);
    std::ranges::copy(texels, bitmap.pixels().begin());
    for (const Pixel tint : {whitePixel, Pixel{0x80402010}, Pixel{0xFF20FF80}})
        for (const auto& [first, last] : lines)
            for (int count = 1; count <= longest; ++count) {
                // sampleStepping() and sampleOver() take the step itself instead of the last
                // place, so both get the same one here.
                const pixel_rows::FixedPoint step = pixel_rows::sampleStep(first, last, count);
                // With a pixel after the row, which is left as it is.
                const std::vector<Pixel> below = randomPixels(count + 1, random_);
                std::vector<Pixel> samples(count + 3);
                pixel_rows::sampleStepping(samples.data(), bitmap, first, step, count);
                std::vector<Pixel> expected = below;
                pixel_rows::blend(expected.data(), samples.data(), count, tint);
                std::vector<Pixel> row = below;
                pixel_rows::sampleOver(row.data(), bitmap, first, step, count, tint);
                // Compares the extra pixel at the end as well: unlike the sampling into a buffer
                // with room to spare, sampleOver() must write nothing past count.
                ASSERT_EQ(row, expected) << count << " pixels";
            }
}

/// One place sampled on its own, as the rows sample it: kept inside the bitmap, and the four texels around it
/// mixed along the row and then down.
Pixel sampledAlone(const Bitmap& bitmap, pixel_rows::FixedPoint at) {
    // The last place allowed is the start of the last texel, with no fraction: for a width of 37
    // that is 36 << 16. A place of -30000 becomes 0.
    const auto inside = [](int place, int length) { return std::clamp(place, 0, (length - 1) << 16); };
    const int x = inside(at.x, bitmap.width());
    const int y = inside(at.y, bitmap.height());
    // A neighbour past the edge has no weight.
    const auto texel = [&](int column, int row) {
        // At the last column or row the neighbour would lie outside the bitmap. Its weight is 0
        // there, but it is still read, so the edge texel stands in for it.
        return bitmap.at(std::min(column, bitmap.width() - 1), std::min(row, bitmap.height() - 1));
    };
    const auto alongRow = [&](int row) {
        // Of the 16 bits of fraction the upper 8 are the weight: 40000 lies in texel 0 and gives
        // its neighbour 40000 >> 8 = 156 of 256.
        return pixel_rows::mix(texel(x >> 16, row), texel((x >> 16) + 1, row), x >> 8 & 255);
    };
    // Along the rows first and then down. Each mix rounds, so the other order could come out one
    // off in places.
    return pixel_rows::mix(alongRow(y >> 16), alongRow((y >> 16) + 1), y >> 8 & 255);
}

TEST_F(PixelRowsTest, EveryPixelOfASampledRowMixesTheTexelsAroundItsPlace) {
    // Wider than a group and not a whole number of them, with texels of every kind, so that a lane that
    // takes another's texel or weight comes out wrong somewhere.
    Bitmap bitmap(37, 29);
    const std::vector<Pixel> texels = randomPixels(37 * 29, random_);
    std::ranges::copy(texels, bitmap.pixels().begin());
    // One texel in fixed point. A step of 163840 thus passes 2.5 texels for each pixel, and one of
    // 19661 about 0.3.
    constexpr int texel = 1 << 16;
    const struct {
        const char* name;
        pixel_rows::FixedPoint first;
        pixel_rows::FixedPoint step;
    } cases[] = {
        {"turned a little", {-30000, 40000}, {65287, 5712}},
        {"turned a little the other way", {2 * texel, 25 * texel + 9000}, {65287, -5712}},
        {"mirrored", {36 * texel + 20000, 20 * texel}, {-65287, -5712}},
        {"turned far", {1000, 2000}, {50203, 42125}},
        {"turned past a right angle", {35 * texel, 3 * texel + 777}, {-46341, 46341}},
        {"scaled up", {5 * texel + 123, 9 * texel + 45678}, {19661, 3000}},
        {"scaled down", {-2 * texel, 28 * texel}, {163840, -20000}},
        {"a whole texel a step", {3 * texel + 32768, 7 * texel + 100}, {texel, 0}},
        {"down a column", {11 * texel + 5000, -texel}, {0, 47000}},
        {"along the last row", {-5000, 28 * texel}, {70000, 0}},
        {"from beyond one corner to beyond the other", {-300000, -300000}, {90000, 70000}},
        {"past the right edge", {30 * texel, 5 * texel + 1234}, {texel + 3, 777}},
    };
    for (const auto& [name, first, step] : cases)
        for (int count = 1; count <= longest; ++count) {
            const auto at = [&](int i) {
                return pixel_rows::FixedPoint{first.x + i * step.x, first.y + i * step.y};
            };
            std::vector<Pixel> row(count + 3);
            pixel_rows::sampleStepping(row.data(), bitmap, first, step, count);
            // Compared with the separate reference, not with a row of one, which could be wrong in
            // the same way.
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(row[i], sampledAlone(bitmap, at(i))) << name << ", pixel " << i << " of " << count;
            for (const Pixel tint : {whitePixel, Pixel{0x80402010}}) {
                // With a pixel after the row, which is left as it is.
                const std::vector<Pixel> below = randomPixels(count + 1, random_);
                std::vector<Pixel> expected = below;
                // The reference samples and blends each pixel on its own; the extra one is never
                // touched and keeps the value from below.
                for (int i = 0; i < count; ++i) {
                    const Pixel sample = sampledAlone(bitmap, at(i));
                    pixel_rows::blend(&expected[i], &sample, 1, tint);
                }
                std::vector<Pixel> laid = below;
                pixel_rows::sampleOver(laid.data(), bitmap, first, step, count, tint);
                ASSERT_EQ(laid, expected) << name << ", " << count << " pixels";
            }
        }
}

TEST_F(PixelRowsTest, PartsOfShadedRowsComeOutAsInTheWholeRow) {
    for (const bool textured : {false, true})
        for (int count = 1; count <= longest; ++count) {
            const std::vector<Pixel> below = randomPixels(count, random_);
            const std::vector<Pixel> source = randomPixels(count, random_);
            // The colours at the two ends of the row, between which blendShaded() shades.
            const std::vector<Pixel> ends = randomPixels(2, random_);
            // Without samples the row is shaded in plain colour.
            const Pixel* samples = textured ? source.data() : nullptr;
            std::vector<Pixel> whole = below;
            // The reference: the whole row in one call, from 0 to count.
            pixel_rows::blendShaded(whole.data(), samples, count, ends[0], ends[1], 0, count);
            for (int from = 0; from < count; ++from) {
                // At least one pixel and at most up to the end: for count 5 and from 3, to is 4 or
                // 5. As from is less than count, the remainder is never by zero.
                const int to = from + 1 + static_cast<int>(random_() % (count - from));
                std::vector<Pixel> part = below;
                // The count stays that of the whole row, since a pixel's shade depends on its
                // place in that row and not in the part. Passing the part's own length would
                // squeeze the whole run of colours into it.
                pixel_rows::blendShaded(part.data(), samples, count, ends[0], ends[1], from, to);
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(part[i], i >= from && i < to ? whole[i] : below[i])
                        << "pixel " << i << " of " << from << " to " << to << " of " << count;
            }
        }
}

} // namespace
} // namespace tolvan
