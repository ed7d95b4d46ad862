#include "engine/gfx/painter.h"
#include "engine/gfx/pixel_rows.h"
#include "engine/gfx/rasteriser.h"
#include "engine/gfx/tessellator.h"
#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tolvan {
namespace {

constexpr Color black{0, 0, 0};
constexpr Color white{};

/// A black window of 100 by 100 pixels, with the origin of the drawing at its centre.
struct PainterTest : testing::Test {
    PainterTest() { start(); }

    void start(float degrees = 0, Vec2 scale = {1, 1}, Vec2 centre = {50, 50}) {
        list.reset({100, 100}, black);
        const Vec2 turn = Vec2::direction(degrees);
        projection = {
            Vec2{turn.x, -turn.y} * scale.x, Vec2{-turn.y, -turn.x} * scale.y, {centre.x, centre.y, 1}};
        painter.setProjection(projection);
    }

    const Bitmap& picture() {
        rasterise(list, bitmap);
        return bitmap;
    }

    int red(int x, int y) { return picture().at(x, y) >> 16 & 255; }

    /// Draws an opaque picture at its own size at places that lie between pixels, and expects each pixel to
    /// mix the four texels around where it reads.
    void picturesMovedByPartOfAPixel(const Bitmap& texels);

    /// How many white pixels all that was drawn adds up to.
    float ink() {
        float sum = 0;
        for (const Pixel pixel : picture().pixels())
            sum += (pixel & 255) / 255.f;
        return sum;
    }

    /// Eight texels each way, white in the top left quarter only.
    static std::shared_ptr<Texture> quarter() {
        auto texture = std::make_shared<Texture>(8, 8);
        texture->write(0, 0, 4, 4, std::vector<std::uint8_t>(16, 255).data());
        return texture;
    }

    DrawList list;
    Painter painter{list};
    Projection projection;
    Bitmap bitmap;
};

TEST_F(PainterTest, ShapesCoverTheirAreaOnceHoweverTheyAreTurned) {
    const Color half = white.withAlpha(0.5f);
    const std::vector<Vec2> bend{{-30, 0}, {0, 0}, {0, 30}};
    const std::vector<Vec2> square{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    const std::vector<std::pair<float, std::function<void()>>> shapes{
        {1200,
         [&] {
             painter.box({{-20, -15}, {20, 15}}, half);
         }},
        {400 + pi * 100,
         [&] {
             painter.box({{-20, -10}, {20, 10}}, half, 99);
         }},
        {pi * 900, [&] { painter.sector({}, 30, 10, 360, half); }},
        {pi * 675, [&] { painter.sector({}, 30, 10, -270, half); }},
        {450, [&] { painter.convexPolygon(bend, half); }},
        {575 + pi * 31.25f, [&] { painter.line(bend, 10, half); }},
        {1500 + pi * 25, [&] { painter.line(square, 10, half, true); }},
    };
    for (const auto& [area, draw] : shapes)
        for (const float degrees : {0.f, 33.f})
            for (const float mirror : {1.f, -1.f}) {
                start(degrees, {mirror, 1});
                draw();
                EXPECT_NEAR(ink() * 2, area, area * 0.025f) << degrees << " degrees, " << mirror;
                EXPECT_EQ(std::ranges::max(picture().pixels()), 0xFF808080) << area;
            }
}

TEST_F(PainterTest, SlantedEdgesAreSmoothAndHairlinesStay) {
    start(10);
    painter.box({{-30, -30}, {30, 30}}, white);
    EXPECT_GT(
        std::ranges::count_if(picture().pixels(), [](Pixel p) { return p > 0xFF200000 && p < 0xFFE00000; }),
        120);
    start();
    painter.box({{-10, 0.1f}, {10, 0.4f}}, white);
    EXPECT_EQ(ink(), 20);
}

TEST_F(PainterTest, TexturesLandTheRightWayRoundOnEveryPath) {
    struct Case {
        float degrees;
        Vec2 scale;
        int x, y;
    };
    for (const Case& c : {Case{0, {1, 1}, 48, 48}, Case{0, {5, 5}, 40, 40}, Case{0, {-5, 5}, 60, 40},
                          Case{0, {1, -1}, 48, 51}, Case{90, {5, 5}, 40, 60}}) {
        start(c.degrees, c.scale);
        painter.texture(quarter(), {{-4, -4}, {4, 4}}, {{0, 0}, {8, 8}}, white);
        EXPECT_EQ(red(c.x, c.y), 255) << c.x << ", " << c.y;
        EXPECT_NEAR(ink(), 16 * std::abs(c.scale.x * c.scale.y), 2);
    }
}

TEST_F(PainterTest, TexturesDrawnAgainLookAsTheyDidAtFirst) {
    // Clear, opaque and soft texels, so that skipped columns, copies and blends all show.
    Bitmap art(21, 13);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const Pixel alpha = x < 3 || y == 0 ? 0 : x < 12 ? 255 : (x * 40 + y * 13) & 255;
            const Pixel shade = (x * 37 + y * 91) % 256 * alpha / 255;
            art.row(y)[x] = alpha << 24 | shade << 16 | shade / 2 << 8 | (alpha - shade);
        }
    const Rect texels{{0, 0}, {21, 13}};
    const Rect window{{0, 0}, {100, 100}};
    const Rect part{{45, 48}, {53, 52}};
    struct Case {
        Vec2 scale;
        Vec2 centre;
        Color color;
    };
    for (const Case& c : {Case{{1, 1}, {0.3f, 0.6f}, white}, Case{{2.3f, 1.7f}, {1.1f, -2.2f}, white},
                          Case{{0.7f, 0.45f}, {-0.4f, 0.1f}, white.withAlpha(0.6f)},
                          Case{{-1.6f, 1.2f}, {0.25f, 0.25f}, Color{0.2f, 0.9f, 0.5f}},
                          Case{{1.37f, -2.9f}, {3, 1}, white.withAlpha(0.3f)}}) {
        const auto drawn = [&](const std::shared_ptr<Texture>& texture, Vec2 pixels, Rect clip) {
            start(0, c.scale);
            painter.setClip(clip);
            const Vec2 centre = c.centre + Vec2{pixels.x / c.scale.x, pixels.y / c.scale.y};
            painter.texture(texture, Rect::around(centre, {21, 13}), texels, c.color);
            return std::vector(picture().pixels().begin(), picture().pixels().end());
        };
        // A new texture is always drawn afresh; the other one was drawn before, in the frames before.
        const auto fresh = [&] { return std::make_shared<Texture>(art); };
        const auto again = fresh();
        const auto first = drawn(again, {}, window);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(drawn(again, {}, window), first) << c.scale.x << ", frame " << frame;
        EXPECT_EQ(drawn(again, {}, part), drawn(fresh(), {}, part)) << c.scale.x;
        EXPECT_EQ(drawn(again, {-3, 5}, part), drawn(fresh(), {-3, 5}, part)) << c.scale.x;
    }

    // What is written into a texture shows in the next frame.
    const auto glyphs = quarter();
    const auto drawGlyphs = [&](const std::shared_ptr<Texture>& texture) {
        start(0, {1.6f, 1.6f});
        painter.texture(texture, {{-4.2f, -4.1f}, {4, 4}}, {{0, 0}, {8, 8}}, white);
        return std::vector(picture().pixels().begin(), picture().pixels().end());
    };
    const auto halves = [] {
        auto texture = quarter();
        texture->write(4, 4, 4, 4, std::vector<std::uint8_t>(16, 255).data());
        return texture;
    };
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(drawGlyphs(glyphs), drawGlyphs(quarter()));
    glyphs->write(4, 4, 4, 4, std::vector<std::uint8_t>(16, 255).data());
    EXPECT_EQ(drawGlyphs(glyphs), drawGlyphs(halves()));
    // So it does into a texture made of pixels, whose rows were all alike before.
    const auto blank = std::make_shared<Texture>(Bitmap(8, 8));
    drawGlyphs(blank);
    blank->write(0, 0, 4, 4, std::vector<std::uint8_t>(16, 255).data());
    blank->write(4, 4, 4, 4, std::vector<std::uint8_t>(16, 255).data());
    EXPECT_EQ(drawGlyphs(blank), drawGlyphs(halves()));
}

TEST_F(PainterTest, PerspectiveDoesNotBendAPicture) {
    const Projection tilted{{1.5f, 0.5f, 0.01f}, {0, -1, 0}, {50, 50, 1}};
    painter.setProjection(tilted);
    painter.texture(quarter(), {{-30, -30}, {30, 30}}, {{0, 0}, {8, 8}}, white);
    for (const float y : {8.f, 16.f, 24.f}) {
        const int row = truncate(tilted({0, y}).y);
        EXPECT_GT(red(48, row), 150);
        EXPECT_LT(red(51, row), 105);
    }
}

TEST_F(PainterTest, BatchesMergeAndWhatCannotBeSeenIsLeftOut) {
    const auto texture = quarter();
    for (int i = 0; i < 3; ++i) {
        painter.texture(texture, {{0, 0}, {8, 8}}, {{0, 0}, {8, 8}}, white);
        painter.box({{60, 0}, {70, 10}}, white, 3);
        painter.box({{0, 0}, {10, 10}}, white.withAlpha(0));
    }
    EXPECT_EQ(list.drawCalls(), 1u);

    painter.box({{-99, -99}, {99, 99}}, black);
    painter.setClip({{10, 10}, {30, 20}});
    painter.setTint(white.withAlpha(0.2f));
    painter.box({{-99, -99}, {99, 99}}, white);
    EXPECT_EQ(list.drawCalls(), 3u);
    EXPECT_NEAR(ink(), 40, 0.01);
}

TEST_F(PainterTest, ARememberedRoundedBoxIsTheOneCutAfresh) {
    // Each case differs from the first in one of the things that a box's quads depend on, by enough to
    // move some of them, so that a box given again for the wrong case would show.
    struct Case {
        const char* what = "";
        Rect rect{{-20.3f, -10.6f}, {20.1f, 10.2f}};
        float radius = 7;
        Color color = white.withAlpha(0.8f);
        Color tint = white;
        float degrees = 0;
        Vec2 scale{1, 1};
    };
    const std::vector<Case> cases{
        {.what = "first"},
        {.what = "moved by part of a pixel", .rect = {{-20.05f, -10.6f}, {20.35f, 10.2f}}},
        {.what = "rounder", .radius = 7.5f},
        {.what = "fainter", .color = white.withAlpha(0.6f)},
        {.what = "tinted", .tint = Color{0.5f, 1, 1}},
        {.what = "turned", .degrees = 0.5f},
        {.what = "smaller", .scale = {0.97f, 0.97f}},
    };
    const auto draw = [&](const Case& each, bool remembers) {
        Painter::setRemembersBoxes(remembers);
        DrawList drawn;
        drawn.reset({100, 100}, black);
        Painter shapes(drawn);
        const Vec2 turn = Vec2::direction(each.degrees);
        shapes.setProjection(
            {Vec2{turn.x, -turn.y} * each.scale.x, Vec2{-turn.y, -turn.x} * each.scale.y, {50, 50, 1}});
        shapes.setTint(each.tint);
        shapes.box(each.rect, each.color, each.radius);
        Painter::setRemembersBoxes(true);
        return drawn;
    };
    std::vector<DrawList> afresh;
    for (const Case& each : cases)
        afresh.push_back(draw(each, false));
    for (std::size_t i = 1; i < cases.size(); ++i)
        EXPECT_FALSE(afresh[i].drawsAs(afresh[0])) << cases[i].what;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            draw(cases[0], true);
            EXPECT_TRUE(draw(cases[i], true).drawsAs(afresh[i])) << cases[i].what << ", round " << round;
        }
}

TEST_F(PainterTest, SlicesLeaveNoSeams) {
    const Sprite panel("ui/panel");
    for (const float degrees : {0.f, 7.f}) {
        start(degrees, {0.37f, 0.37f});
        painter.box({{-300, -300}, {300, 300}}, white);
        const Vec2 third = panel.size() * 0.45f;
        painter.sliced(panel, Rect::around({0.4f, 0.3f}, {third.x * 2 + 31, third.y * 2 + 17}),
                       {third.x, third.x, third.y, third.y}, black.withAlpha(0.5f));
        const Bitmap& shown = picture();
        for (int i = -10; i <= 10; ++i)
            EXPECT_EQ(shown.at(50 + i, 50 + i), 0xFF7F7F7F) << i;
    }
}

TEST_F(PainterTest, SpriteSectorsAddUpToTheSprite) {
    const Sprite dot("ui/dot");
    const Rect rect{{-40, -40}, {40, 40}};
    painter.sprite(dot, rect);
    const float whole = ink();
    start();
    painter.spriteSector(dot, rect, 90, -270);
    EXPECT_NEAR(ink(), whole * 0.75f, whole * 0.01f);
    EXPECT_EQ(red(40, 40), 0);
}

TEST_F(PainterTest, SenselessNumbersDoNoHarm) {
    const Sprite star("ui/star");
    const auto drawAll = [&](float n) {
        const Rect rect{{-20, -n}, {n, 20}};
        const std::vector<Vec2> points{{0, 0}, {n, 5}, {0, 0}, {-9, n}};
        painter.sprite(star, rect, {n, n, n, 1}, {{0, 0}, {n, 1}});
        painter.sliced(star, rect, Insets::all(n), white, n);
        painter.spriteSector(star, {{-9, -9}, {9, 9}}, n, std::fmod(n, 300.f));
        painter.texture(quarter(), rect, rect, white);
        painter.box(rect, white, n);
        painter.gradient(rect, white, {n, n, n, n});
        painter.sector({}, n, n, 100, white);
        painter.convexPolygon(points, white);
        painter.line(points, n, white, true);
        painter.line(points, 3, white);
        EXPECT_TRUE(std::ranges::all_of(picture().pixels(), isOpaque)) << n;
    };
    for (const float n : {NAN, INFINITY, -INFINITY, 1e30f, 9e6f, 1e-30f, 0.f, -5.f}) {
        for (const float degrees : {0.f, 30.f}) {
            start(degrees);
            drawAll(n);
            start(degrees, {n, 1});
            drawAll(10);
        }
        painter.setProjection({{1, 0, 0.1f}, {0, 1, n}, {50, 50, 1}});
        drawAll(30);
        painter.setClip({{n, n}, {n + 50, 100}});
        drawAll(30);
        painter.setClip({{0, 0}, {100, 100}});
    }
}

/// The same pixels as a picture, which knows what its texels are like, and written into a texture, which
/// knows nothing of them.
struct KnownPictureTest : PainterTest {
    struct Draw {
        Rect rect;
        Color color;
    };

    /// Draws the pixels that `coverage` gives, in both textures, turned by each of `turns` degrees, reading
    /// each of `texelsRead` into each of `draws`: as they are, flipped, with smooth rims, and shaded from
    /// its top to its bottom. The two must look alike, drawn whole or only inside some areas.
    void expectAlike(int width, int height, const std::vector<std::uint8_t>& coverage,
                     const std::vector<float>& turns, const std::vector<Rect>& texelsRead,
                     const std::vector<Draw>& draws) {
        written = std::make_shared<Texture>(width, height);
        written->write(0, 0, width, height, coverage.data());
        known = std::make_shared<Texture>(written->bitmap());
        for (const float degrees : turns)
            for (const Rect& texels : texelsRead)
                for (const auto& [rect, color] : draws) {
                    const auto drawn = [&](const std::shared_ptr<Texture>& texture) {
                        start(degrees);
                        painter.box({{-50, -50}, {50, 50}}, Color{0.3f, 0.4f, 0.8f});
                        painter.texture(texture, rect, texels, color);
                        painter.texture(texture, rect,
                                        {{texels.max.x, texels.max.y}, {texels.min.x, texels.min.y}},
                                        color.withAlpha(0.5f));
                        // Rims whose rows are shaded where the picture is turned.
                        Tessellator(list, projection, painter.clip(), texture, toPixel(color))
                            .grid({{rect.min.x, texels.min.x / width}, {rect.max.x, texels.max.x / width}},
                                  {{rect.min.y, texels.max.y / height}, {rect.max.y, texels.min.y / height}},
                                  Tessellator::Fit::Picture);
                        const auto corner = [&](float x, float y, float u, float v, Pixel color) {
                            return Vertex{projection({x, y}), {u / width, v / height}, color};
                        };
                        list.add({corner(rect.min.x, rect.max.y, texels.min.x, texels.min.y, 0xFFFFFFFF),
                                  corner(rect.max.x, rect.max.y, texels.max.x, texels.min.y, 0xFFFFFFFF),
                                  corner(rect.max.x, rect.min.y, texels.max.x, texels.max.y, 0x40201008),
                                  corner(rect.min.x, rect.min.y, texels.min.x, texels.max.y, 0x40201008)},
                                 texture, painter.clip());
                        return picture();
                    };
                    const Bitmap expected = drawn(written);
                    const auto where = [&] {
                        return testing::Message()
                               << degrees << " degrees, texels from " << texels.min.x << ", " << texels.min.y
                               << ", at " << rect.min.x << ", " << rect.min.y;
                    };
                    ASSERT_TRUE(std::ranges::equal(drawn(known).pixels(), expected.pixels())) << where();
                    Bitmap again = expected;
                    const std::vector<Rect> areas{{{13, 7}, {41, 30}}, {{36, 31}, {97, 88}}};
                    for (const Rect& area : areas)
                        for (int y = truncate(area.min.y); y < truncate(area.max.y); ++y)
                            std::fill_n(again.view().row(y) + truncate(area.min.x), truncate(area.width()),
                                        0);
                    rasterise(list, again.view(), areas);
                    ASSERT_TRUE(std::ranges::equal(again.pixels(), expected.pixels()))
                        << "in areas, " << where();
                }
    }

    std::shared_ptr<Texture> written;
    std::shared_ptr<Texture> known;
};

TEST_F(KnownPictureTest, APictureOfPlainRowsLooksAsAnyOtherPicture) {
    // Rows of one colour each, some transparent.
    constexpr int width = 6, height = 12;
    std::vector<std::uint8_t> coverage(width * height);
    for (int y = 0; y < height; ++y)
        std::fill_n(coverage.begin() + y * width, width, y % 5 == 0 ? 0 : y * 21);
    // The whole, and part of its rows only.
    expectAlike(width, height, coverage, {0, 30}, {{{0, 0}, {width, height}}, {{0, 2}, {width, height - 1}}},
                {{{{-50, -50}, {50, 50}}, white},
                 {{{-31.3f, -20.6f}, {12.45f, 40.2f}}, Color{0.9f, 0.5f, 0.2f, 0.7f}},
                 {{{-3.5f, -40}, {2.5f, 41.75f}}, white.withAlpha(0.4f)},
                 {{{10.25f, -7.5f}, {16.25f, 4.5f}}, white},
                 {{{-45, 30}, {45, 31.6f}}, Color{0.2f, 0.9f, 0.6f}}});
    EXPECT_TRUE(known->plainRows());
    EXPECT_FALSE(written->plainRows());
}

TEST_F(KnownPictureTest, APictureWithAFlatMiddleLooksAsAnyOtherPicture) {
    // A panel of one colour with its corners cut, inside a ragged rim: its middle is flat in a tall block
    // and in a wide one.
    constexpr int width = 24, height = 20;
    const Texture::Block tall{{8, 16}, {4, 16}};
    const Texture::Block wide{{5, 19}, {7, 13}};
    const auto in = [](const Texture::Block& block, int x, int y) {
        return x >= block.columns.begin && x < block.columns.end && y >= block.rows.begin &&
               y < block.rows.end;
    };
    std::vector<std::uint8_t> coverage(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inside = in(tall, x, y) || in(wide, x, y);
            coverage[y * width + x] = inside ? 255 : static_cast<std::uint8_t>((x * 37 + y * 11) % 200);
        }
    // Inside each block, at its very edges, across both, and the whole picture.
    expectAlike(width, height, coverage, {0, 3, 30, 90, 200},
                {{{9, 5}, {15, 15}},
                 {{6, 8}, {18, 12}},
                 {{8, 4}, {16, 16}},
                 {{5, 7}, {19, 13}},
                 {{7, 6}, {17, 14}},
                 {{0, 0}, {width, height}}},
                {{{{-50, -50}, {50, 50}}, white},
                 {{{-31.3f, -20.6f}, {12.45f, 40.2f}}, Color{0.9f, 0.5f, 0.2f, 0.7f}},
                 {{{-3.5f, -40}, {2.5f, 41.75f}}, white.withAlpha(0.4f)},
                 {{{10.25f, -7.5f}, {24.25f, 4.5f}}, Color{0.2f, 0.9f, 0.6f}}});
    EXPECT_TRUE(std::ranges::equal(known->flatBlocks(), std::vector{tall, wide}));
    EXPECT_TRUE(written->flatBlocks().empty());
}

TEST_F(KnownPictureTest, APictureWhoseRowsAreAlikeLooksAsAnyOtherPicture) {
    // A gradient from side to side.
    constexpr int width = 21, height = 6;
    std::vector<std::uint8_t> coverage(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            coverage[y * width + x] = static_cast<std::uint8_t>(x < 3 ? 0 : x * 97 % 256);
    expectAlike(width, height, coverage, {0, 30}, {{{0, 0}, {width, height}}, {{2.5f, 1.25f}, {17.75f, 4}}},
                {{{{-50, -50}, {50, 50}}, white},
                 {{{-31.3f, -20.6f}, {12.45f, 40.2f}}, Color{0.9f, 0.5f, 0.2f, 0.7f}},
                 {{{-3.5f, -40}, {17.5f, -34}}, white.withAlpha(0.4f)},
                 // A texel to a pixel across, moved by part of one.
                 {{{-20.3f, 5.6f}, {0.7f, 23.6f}}, white}});
    EXPECT_TRUE(known->alikeRows());
    EXPECT_FALSE(written->alikeRows());
}

TEST_F(PainterTest, APictureAtItsOwnSizeMovedByPartOfAPixelIsFilteredBetweenItsTexels) {
    constexpr int width = 9, height = 7;
    Bitmap scattered(width, height);
    for (int i = 0; i < width * height; ++i)
        scattered.pixels()[i] = 0xFF000000 | static_cast<Pixel>(i * 2654435761u >> 8);
    // Rows that repeat the one below throughout, but for their first or their last column, or but for a
    // few columns inside.
    Bitmap repeating(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int change = (y >= 2 && x >= 3 && x < 6) + 2 * (y >= 3 && x == 0) +
                               4 * (y >= 4 && x == width - 1) + 8 * (y >= 6 && x >= 1 && x < 3);
            repeating.row(y)[x] = 0xFF000000 | static_cast<Pixel>(x * 23 << 16 | change * 15 << 8 | 0x60);
        }
    for (const Bitmap& texels : {scattered, repeating})
        picturesMovedByPartOfAPixel(texels);
}

void PainterTest::picturesMovedByPartOfAPixel(const Bitmap& texels) {
    const int width = texels.width(), height = texels.height();
    const auto texture = std::make_shared<Texture>(texels);
    // Where column c and row r of the window read, in 256ths of a texel, held inside the texture.
    const auto place = [](int at, float edge, int texels) {
        return std::clamp(static_cast<int>(std::lround((at - edge) * 256)), 0, (texels - 1) * 256);
    };
    const auto texel = [&](int x, int y) { return x < width ? texels.row(y)[x] : 0; };
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // Between pixels both ways, and between rows only, where texels are copied as they are.
    for (const Vec2 corner :
         {Vec2{20.75f, 30.375f}, Vec2{61.25f, 12.5f}, Vec2{-3.5f, 94.875f}, Vec2{35, 47.625f}}) {
        start();
        painter.texture(texture,
                        {{corner.x - 50, 50 - corner.y - size.y}, {corner.x - 50 + size.x, 50 - corner.y}},
                        {{0, 0}, size}, white);
        const Bitmap& drawn = picture();
        for (int r = static_cast<int>(corner.y + 0.5f); r < corner.y + height - 0.5f && r < 100; ++r)
            for (int c = std::max(static_cast<int>(corner.x + 0.5f), 0);
                 c < corner.x + width - 0.5f && c < 100; ++c) {
                const int x = place(c, corner.x, width), y = place(r, corner.y, height);
                const auto down = [&](int column) {
                    return pixel_rows::mix(texel(column, y >> 8), texel(column, (y >> 8) + ((y & 255) != 0)),
                                           y & 255);
                };
                ASSERT_EQ(drawn.at(c, r), pixel_rows::mix(down(x >> 8), down((x >> 8) + 1), x & 255))
                    << c << ", " << r << " of the picture at " << corner.x << ", " << corner.y;
            }
    }
}

TEST_F(PainterTest, TurnedPicturesLookTheSameWhereverTheirTransparentMarginsAre) {
    // The same texels in two textures: one knows how far its ink reaches in each row, the other was written
    // whole, so that it counts every texel as inked. The ink fills a rectangle well inside, one that
    // comes within a texel or two of the edges, which the smooth edges of a picture read beside, or a
    // diamond whose rows each reach as far as they like, well inside or up to a texel from each edge.
    constexpr int width = 14, height = 11;
    enum class Ink { inside, nearEdges, diamond, wideDiamond };
    const auto inkOf = [&](Ink ink) {
        std::vector<std::uint8_t> coverage(width * height);
        for (int y = 1; y < height - 1; ++y)
            for (int x = 1; x < width - 1; ++x) {
                const bool inked = ink == Ink::wideDiamond ? std::abs(2 * x - 13) + std::abs(2 * y - 10) < 13
                                   : ink == Ink::diamond   ? std::abs(2 * x - 13) + std::abs(3 * y - 16) < 12
                                   : ink == Ink::inside ? y >= 3 && y < height - 2 && x >= 4 && x < width - 3
                                                        : y >= 2;
                coverage[y * width + x] = inked ? static_cast<std::uint8_t>(40 + x * 13 + y * 7) : 0;
            }
        return coverage;
    };
    for (const Ink ink : {Ink::inside, Ink::nearEdges, Ink::diamond, Ink::wideDiamond}) {
        auto whole = std::make_shared<Texture>(width, height);
        whole->write(0, 0, width, height, inkOf(ink).data());
        auto tight = std::make_shared<Texture>(whole->bitmap());
        if (ink == Ink::inside) {
            ASSERT_EQ(tight->inkedColumns().begin, 4);
            ASSERT_EQ(tight->inkedRows().end, height - 2);
        } else if (ink == Ink::nearEdges) {
            ASSERT_EQ(tight->inkedColumns(), (Interval{1, width - 1}));
            ASSERT_EQ(tight->inkedRows(), (Interval{2, height - 1}));
        } else if (ink == Ink::diamond) {
            ASSERT_EQ(tight->inkedColumns(2).size(), 2);
        } else {
            ASSERT_EQ(tight->inkedColumns(), (Interval{1, width - 1}));
            ASSERT_EQ(tight->inkedColumns(1).size(), 4);
        }

        // As the texture lies, and with the smooth edges of a picture, whose fading rims read the texels
        // along its edges.
        for (const auto fit : {Tessellator::Fit::Free, Tessellator::Fit::Picture})
            for (const float degrees : {7.f, 33.f, 90.f, 151.f, 200.f, 287.f})
                for (const Vec2 scale : {Vec2{1, 1}, Vec2{4.3f, 3.1f}, Vec2{0.7f, 6}})
                    for (const Vec2 centre : {Vec2{50, 50}, Vec2{50.37f, 49.19f}}) {
                        const auto drawn = [&](const std::shared_ptr<Texture>& texture) {
                            start(degrees, scale, centre);
                            Tessellator(list, projection, painter.clip(), texture,
                                        toPixel(Color{0.8f, 1, 0.6f, 0.9f}))
                                .grid({{-7, 0}, {7, 1}}, {{-5.5f, 1}, {5.5f, 0}}, fit);
                            return picture();
                        };
                        const Bitmap expected = drawn(whole);
                        EXPECT_TRUE(std::ranges::equal(drawn(tight).pixels(), expected.pixels()))
                            << static_cast<int>(ink) << ", fit " << static_cast<int>(fit) << ", " << degrees
                            << " degrees, " << scale.x << " by " << scale.y << ", at " << centre.x << ", "
                            << centre.y;
                    }
    }
}

} // namespace
} // namespace tolvan
