#include "engine/gfx/painter.h"
#include "engine/gfx/rasteriser.h"
#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

constexpr Vec2 window{200, 160};
constexpr Color dark{0.1f, 0.1f, 0.2f};
constexpr Color yellow{1, 0.9f, 0.1f};
constexpr Color red{0.9f, 0.1f, 0.1f};

/// What the frames of the test differ in.
struct Look {
    float boxLeft = 20;
    bool extraBox = false;
    Color stampColor = red.withAlpha(0.6f);
    bool swapped = false;
    int dots = 0;
    /// How far apart the dots are, and how far they have moved.
    Vec2 spread{1, 1};
    Vec2 dotShift{};
    Vec2 size = window;
    Color background = dark;
};

/// A drawing in window pixels, from the top left.
Rect pixels(float left, float top, float width, float height) {
    return {{left, -(top + height)}, {left + width, -top}};
}

/// A scene of the rasteriser's every path: a turned gradient and picture, whose rows the changed areas cut,
/// a scaled upright picture, rounded and square boxes, see-through boxes that overlap, and a line.
class Scene {
public:
    Scene() { checker_->write(0, 0, 4, 4, std::vector<std::uint8_t>(16, 255).data()); }

    DrawList draw(const Look& look) const {
        DrawList list;
        list.reset(look.size, look.background);
        Painter painter(list);
        const Vec2 turn = Vec2::direction(30);
        painter.setProjection({{turn.x, -turn.y, 0}, {-turn.y, -turn.x, 0}, {100, 80, 1}});
        painter.gradient({{-150, -150}, {150, 150}}, red, Color{0.1f, 0.3f, 0.9f});
        painter.texture(checker_, {{-40, -30}, {40, 30}}, {{0, 0}, {8, 8}}, Color{}.withAlpha(0.8f));

        painter.setProjection({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});
        painter.texture(checker_, pixels(120, 10, 61, 57), {{0, 0}, {8, 8}}, Color{});
        painter.box(pixels(look.boxLeft, 70, 16, 12), yellow, 3);
        if (look.extraBox)
            painter.box(pixels(30, 100, 20, 20), Color{0.2f, 0.8f, 0.3f});
        const Rect under = pixels(140, 110, 30, 20);
        const Rect over = pixels(150, 118, 30, 20);
        painter.box(look.swapped ? over : under, Color{}.withAlpha(0.5f));
        painter.box(look.swapped ? under : over, look.stampColor);
        for (int dot = 0; dot < look.dots; ++dot)
            painter.box(pixels(static_cast<float>(dot * 37 % 190) * look.spread.x + look.dotShift.x,
                               static_cast<float>(dot * 53 % 150) * look.spread.y + look.dotShift.y, 3, 3),
                        yellow);
        const std::vector<Vec2> zigzag{{10, -150}, {40, -130}, {70, -150}};
        painter.line(zigzag, 2.5f, yellow);
        return list;
    }

    Texture& checker() { return *checker_; }

private:
    std::shared_ptr<Texture> checker_ = std::make_shared<Texture>(8, 8);
};

/// How many of those pixels none of the rectangles holds.
int uncovered(Rect pixels, const std::vector<Rect>& rects) {
    int count = 0;
    for (float y = pixels.min.y + 0.5f; y < pixels.max.y; ++y)
        for (float x = pixels.min.x + 0.5f; x < pixels.max.x; ++x)
            count += std::ranges::none_of(rects, [&](Rect rect) { return rect.contains({x, y}); });
    return count;
}

float areaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects)
        area += rect.width() * rect.height();
    return area;
}

bool overlap(const std::vector<Rect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!rects[i].intersection(rects[j]).empty())
                return true;
    return false;
}

/// Draws `before`, then over it only what changed in `after`, expects that to look as a whole drawing of
/// `after` does, and gives the changed rectangles.
std::vector<Rect> redrawnOver(const DrawList& before, const DrawList& after) {
    Bitmap drawn;
    rasterise(before, drawn);
    const std::vector<Rect> changes = rasteriseChanges(after, before, drawn);
    Bitmap whole;
    rasterise(after, whole);
    EXPECT_TRUE(std::ranges::equal(drawn.pixels(), whole.pixels()));
    return changes;
}

TEST(Redraw, OnlyWhatChangedIsDrawnAndItLooksAsIfAllWere) {
    const Rect box = Rect{{20, 70}, {36, 82}}.grown(1);
    const Rect stamps = Rect{{140, 110}, {180, 138}}.grown(1);
    const Rect whole{{}, window};
    constexpr Vec2 large{1000, 800};
    constexpr Vec2 wide{9000, 600};
    struct Case {
        const char* change;
        Look look;
        bool writesTexture;
        Rect covered;
        float mostArea;
    };
    const std::vector<Case> cases{
        {"nothing", {}, false, {}, 0},
        {"a box moves", {.boxLeft = 27}, false, {{19, 69}, {44, 83}}, 25 * 14 + 100},
        {"a box moves over a turned picture", {.boxLeft = 95}, false, box, window.x * window.y / 10},
        {"a box moves far", {.boxLeft = 150}, false, box, window.x * window.y / 10},
        {"a box appears", {.extraBox = true}, false, {{30, 100}, {50, 120}}, 600},
        {"a colour changes", {.stampColor = yellow}, false, {{150, 118}, {180, 138}}, 800},
        {"two boxes change places",
         {.swapped = true},
         false,
         {{150, 118}, {170, 130}},
         stamps.width() * stamps.height()},
        {"a texture is written", {}, true, {{120, 10}, {181, 67}}, 140 * 140},
        {"dots appear everywhere", {.dots = 40}, false, {}, window.x * window.y},
        // Far apart, each costs about its own pixels, however many there are; too many rectangles become
        // one for each row of the grid that they are kept on.
        {"scattered dots appear",
         {.dots = 40, .spread = {5, 5}, .size = large},
         false,
         {{185, 265}, {188, 268}},
         40 * 10 * 10},
        {"scattered dots move",
         {.dots = 40, .spread = {5, 5}, .dotShift = {2, -1}, .size = large},
         false,
         {{185, 265}, {190, 268}},
         40 * 12 * 10},
        {"hundreds of dots appear in a wide strip",
         {.dots = 300, .spread = {47, 1}, .size = wide},
         false,
         {{47, 53}, {50, 56}},
         wide.x * 192},
        {"the background changes", {.background = red}, false, whole, window.x * window.y},
    };
    for (const bool backwards : {false, true})
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << test.change << (backwards ? ", and back" : ""));
            Scene scene;
            // A change on its own, against the look without it.
            Look plain{.spread = test.look.spread, .size = test.look.size};
            if (test.look.dotShift != Vec2{})
                plain.dots = test.look.dots;
            const DrawList before = scene.draw(backwards ? test.look : plain);
            if (test.writesTexture)
                scene.checker().write(4, 4, 1, 1, std::vector<std::uint8_t>{128}.data());
            const DrawList after = scene.draw(backwards ? plain : test.look);
            const std::vector<Rect> changes = redrawnOver(before, after);
            EXPECT_EQ(uncovered(test.covered, changes), 0);
            EXPECT_LE(areaOf(changes), test.mostArea);
            EXPECT_FALSE(overlap(changes));
            EXPECT_LE(changes.size(), 128u);
            EXPECT_EQ(after.drawsAs(before), changes.empty());
        }
}

TEST(Redraw, QuadsDrawnAgainAndAgainAreMatchedInOrder) {
    // Rows of boxes, each drawn three times over, so that many quads are alike; one row goes, comes or
    // moves to the front, and only its own pixels change.
    const auto draw = [](std::optional<int> left, bool toFront) {
        DrawList list;
        list.reset(window, dark);
        Painter painter(list);
        painter.setProjection({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});
        const auto row = [&](int at) {
            for (int copy = 0; copy < 3; ++copy)
                painter.box(pixels(10, 10 + 14.0f * static_cast<float>(at), 120, 10), yellow);
        };
        for (int at = 0; at < 10; ++at)
            if (at != left)
                row(at);
        if (left && toFront)
            row(*left);
        return list;
    };
    struct Case {
        const char* change;
        std::optional<int> before;
        std::optional<int> after;
        bool toFront;
    };
    const std::vector<Case> cases{
        {"a row goes", {}, 4, false},
        {"a row comes", 4, {}, false},
        {"the first row goes", {}, 0, false},
        {"a row comes to the front", {}, 4, true},
        {"one row goes and another comes", 2, 7, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        const DrawList before = draw(test.before, test.toFront);
        const DrawList after = draw(test.after, test.toFront);
        const std::vector<Rect> changes = redrawnOver(before, after);
        const int rows = (test.before ? 1 : 0) + (test.after ? 1 : 0);
        EXPECT_LE(areaOf(changes), static_cast<float>(rows * 122 * 12));
        EXPECT_GT(areaOf(changes), 0);
    }
}

TEST(Redraw, ANewSizeOrAWrittenTextureIsNeverTakenForTheSameFrame) {
    Scene scene;
    const DrawList first = scene.draw({});
    EXPECT_TRUE(scene.draw({}).drawsAs(first));
    const std::vector<Rect> wider = scene.draw({.size = {201, 160}}).changesSince(first);
    EXPECT_EQ(wider, (std::vector{Rect{{}, {201, 160}}}));

    // The list that was made before the write draws the new texels too, so it no longer shows what an
    // earlier frame did.
    const DrawList drawnBeforeTheWrite = scene.draw({});
    scene.checker().write(0, 0, 1, 1, std::vector<std::uint8_t>{9}.data());
    EXPECT_FALSE(drawnBeforeTheWrite.drawsAs(first));
    EXPECT_FALSE(scene.draw({}).drawsAs(drawnBeforeTheWrite));
    EXPECT_TRUE(scene.draw({}).drawsAs(scene.draw({})));
}

TEST(Redraw, AnAreaIsDrawnWithinItsBoundsOnly) {
    const Scene scene;
    const DrawList list = scene.draw({});
    Bitmap whole;
    // Drawn whole a few times first, so that the scaled picture comes from what was kept of its drawing.
    for (int frame = 0; frame < 3; ++frame)
        rasterise(list, whole);
    // Across the turned picture, through the middle of the scaled one's texels, several that meet or are
    // apart, which are drawn together, and two that overlap, which are not drawn twice over.
    const std::vector<std::vector<Rect>> cases{
        {{{33, 41}, {97, 88}}},
        {{{127, 19}, {143, 33}}},
        {{{33, 41}, {64, 88}}, {{64, 41}, {97, 60}}, {{127, 19}, {143, 33}}, {{10, 140}, {75, 155}}},
        {{{33, 41}, {97, 88}}, {{60, 20}, {150, 70}}},
    };
    for (const std::vector<Rect>& areas : cases) {
        Bitmap picture(200, 160);
        std::ranges::fill(picture.pixels(), 0xFF00FF00);
        rasterise(list, picture.view(), areas);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool inside = std::ranges::any_of(areas, [&](Rect area) {
                    return area.contains({x + 0.5f, y + 0.5f});
                });
                ASSERT_EQ(picture.at(x, y), inside ? whole.at(x, y) : 0xFF00FF00) << x << ", " << y;
            }
    }
}

/// A panel whose rim fades out: two transparent texels, two half-opaque ones, an opaque middle, and each
/// texel a colour of its own.
std::shared_ptr<Texture> softPanel(int side) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int rim = std::min({x, y, side - 1 - x, side - 1 - y});
            const Pixel alpha = rim < 2 ? 0 : rim < 4 ? 128 : 255;
            const Pixel shade = static_cast<Pixel>(x * 7 + y * 3) % 256 * alpha / 255;
            bitmap.row(y)[x] = alpha << 24 | shade << 16 | (alpha - shade / 2) << 8 | alpha / 2;
        }
    return std::make_shared<Texture>(std::move(bitmap));
}

TEST(Redraw, WhatAnOpaqueQuadHidesInBothFramesIsNotDrawnAgain) {
    // Whatever lies under a cover is a picture turned a little, so that every pixel of it differs from the
    // next, and a box.
    struct Cover {
        const char* kind;
        std::shared_ptr<Texture> texture;
        Rect texels;
        float alpha = 1;
    };
    const std::shared_ptr<Texture> checker = std::make_shared<Texture>(8, 8);
    checker->write(0, 0, 8, 8, std::vector<std::uint8_t>(64, 200).data());
    const std::vector<Cover> covers{
        {"a box", nullptr, {}},
        {"a panel that is stretched", softPanel(40), {{0, 0}, {40, 40}}},
        {"a panel that is shrunk", softPanel(256), {{0, 0}, {256, 256}}},
        {"a panel shown mirrored", softPanel(24), {{24, 0}, {0, 24}}},
        {"part of a panel", softPanel(40), {{3, 5}, {30, 33}}},
        {"a see-through box", nullptr, {}, 0.99f},
        {"a see-through panel", softPanel(40), {{0, 0}, {40, 40}}, 0.9f},
    };
    const Rect cover = pixels(40.4f, 30.7f, 90.2f, 70.6f);
    struct Move {
        const char* what;
        Vec2 from;
        Vec2 to;
        bool above = false;
        bool coverMoves = false;
    };
    const std::vector<Move> moves{
        {"under the middle", {80, 62}, {84, 65}}, {"out from under it", {70, 50}, {118, 90}},
        {"in from afar", {5, 120}, {60, 60}},     {"along its edge", {36, 27}, {42, 29}},
        {"over it", {70, 50}, {74, 53}, true},    {"with the cover", {70, 50}, {74, 53}, false, true},
    };
    const auto draw = [&](const Cover& shown, Vec2 box, bool above, Vec2 coverShift) {
        DrawList list;
        list.reset(window, dark);
        Painter painter(list);
        const Vec2 turn = Vec2::direction(8);
        painter.setProjection({{turn.x, -turn.y, 0}, {-turn.y, -turn.x, 0}, {box.x, box.y, 1}});
        painter.texture(checker, {{-10, -12}, {12, 8}}, {{0, 0}, {8, 8}}, red);
        painter.setProjection({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});
        const Rect under = pixels(box.x + 10.25f, box.y + 3.5f, 17, 11);
        if (!above)
            painter.box(under, yellow);
        const Rect placed{cover.min + Vec2{coverShift.x, -coverShift.y},
                          cover.max + Vec2{coverShift.x, -coverShift.y}};
        if (shown.texture)
            painter.texture(shown.texture, placed, shown.texels, Color{}.withAlpha(shown.alpha));
        else
            painter.box(placed, Color{0.3f, 0.6f, 0.9f, shown.alpha});
        if (above)
            painter.box(under, yellow);
        return list;
    };
    for (const Cover& shown : covers)
        for (const Move& move : moves) {
            SCOPED_TRACE(testing::Message() << move.what << ", " << shown.kind);
            const DrawList before = draw(shown, move.from, move.above, {});
            const DrawList after = draw(shown, move.to, move.above, move.coverMoves ? Vec2{1, 1} : Vec2{});
            const std::vector<Rect> changes = redrawnOver(before, after);
            EXPECT_FALSE(overlap(changes));
            const bool hides = shown.alpha == 1 && !move.above && !move.coverMoves;
            if (std::string_view(move.what) == "under the middle") {
                EXPECT_EQ(areaOf(changes) == 0, hides) << areaOf(changes);
            }
            if (!hides) {
                // The turned picture, unless it lies under the cover, and the box.
                if (!move.above) {
                    EXPECT_EQ(uncovered({move.to - Vec2{10, 10}, move.to + Vec2{10, 10}}, changes), 0);
                }
                EXPECT_EQ(uncovered({move.to + Vec2{11, 4}, move.to + Vec2{27, 14}}, changes), 0);
            }
        }
}

TEST(Redraw, ACoverHidesWhatLeftFromUnderItWhileSomethingAppearsOverIt) {
    // One frame draws a box under the cover, the other another box over it: only the second is drawn,
    // either way round, whichever list holds the change that the cover hides.
    const Rect cover = pixels(40.4f, 30.7f, 90.2f, 70.6f);
    const Rect under = pixels(60.25f, 50.5f, 17, 11);
    const Rect over = pixels(110.5f, 80.25f, 40, 30);
    const auto draw = [&](bool boxOver) {
        DrawList list;
        list.reset(window, dark);
        Painter painter(list);
        painter.setProjection({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});
        painter.box(pixels(10, 10, 20, 20), red);
        if (!boxOver)
            painter.box(under, yellow);
        painter.box(cover, Color{0.3f, 0.6f, 0.9f});
        if (boxOver)
            painter.box(over, red);
        painter.box(pixels(170, 130, 20, 20), red);
        return list;
    };
    for (const bool appears : {true, false}) {
        SCOPED_TRACE(appears ? "the box over it appears" : "the box over it goes");
        const DrawList before = draw(!appears);
        const DrawList after = draw(appears);
        const std::vector<Rect> changes = redrawnOver(before, after);
        EXPECT_EQ(uncovered({{110.5f, 80.25f}, {150.5f, 110.25f}}, changes), 0);
        EXPECT_LE(areaOf(changes), 42 * 32);
    }
}

TEST(Redraw, WhatAnOpaqueQuadHidesIsNotDrawnAndTheFrameLooksTheSame) {
    // Each cover twice: a texture read from a bitmap, whose opaque blocks are known, and one written with
    // the same pixels, which is never taken to hide anything.
    struct Twins {
        const char* kind;
        std::shared_ptr<Texture> known;
        std::shared_ptr<Texture> written;
        Rect texels;
    };
    const auto twins = [](const char* kind, int side, Rect texels) {
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(side) * side);
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int rim = std::min({x, y, side - 1 - x, side - 1 - y});
                const std::uint8_t alpha = rim < 1 ? 0 : rim < 3 ? 90 : 255;
                coverage[static_cast<std::size_t>(y) * side + x] = alpha;
                bitmap.row(y)[x] = alpha * 0x01010101u;
            }
        auto written = std::make_shared<Texture>(side, side);
        written->write(0, 0, side, side, coverage.data());
        return Twins{kind, std::make_shared<Texture>(std::move(bitmap)), written, texels};
    };
    const std::vector<Twins> covers{
        twins("a stretched panel", 24, {{0, 0}, {24, 24}}),
        twins("a shrunk panel", 300, {{0, 0}, {300, 300}}),
        twins("a mirrored panel", 30, {{30, 0}, {0, 30}}),
        twins("part of a panel", 40, {{2, 5}, {37, 20}}),
        twins("a plain block", 8, {{3, 3}, {5, 5}}),
    };
    const Scene scene;
    for (const Twins& cover : covers) {
        SCOPED_TRACE(cover.kind);
        const auto draw = [&](const std::shared_ptr<Texture>& texture) {
            DrawList list = scene.draw({.dots = 30});
            Painter painter(list);
            painter.setProjection({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});
            painter.texture(texture, pixels(30.6f, 20.3f, 120.5f, 90.2f), cover.texels,
                            Color{0.2f, 0.7f, 0.4f});
            painter.texture(texture, pixels(100.2f, 60, 80, 70.5f), cover.texels, yellow);
            painter.box(pixels(90, 50, 30, 30), red.withAlpha(0.5f));
            return list;
        };
        const DrawList culled = draw(cover.known);
        const DrawList drawnWhole = draw(cover.written);
        Bitmap expected;
        rasterise(drawnWhole, expected);
        Bitmap drawn;
        rasterise(culled, drawn);
        EXPECT_TRUE(std::ranges::equal(drawn.pixels(), expected.pixels()));
        // And in areas that the covers cut.
        const std::vector<Rect> areas{{{0, 0}, {200, 40}}, {{20, 40}, {200, 100}}, {{95, 100}, {140, 160}}};
        std::ranges::fill(drawn.pixels(), 0xFF00FF00);
        rasterise(culled, drawn.view(), areas);
        for (const Rect& area : areas)
            for (int y = truncate(area.min.y); y < truncate(area.max.y); ++y)
                for (int x = truncate(area.min.x); x < truncate(area.max.x); ++x)
                    ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << x << ", " << y;
    }
}

/// An upright rectangle in window pixels from the top left, that shows those of a texture's texels.
Quad upright(Rect pixels, Rect texels, Vec2 textureSize) {
    const Vec2 from{texels.min.x / textureSize.x, texels.min.y / textureSize.y};
    const Vec2 to{texels.max.x / textureSize.x, texels.max.y / textureSize.y};
    return {Vertex{pixels.min, from}, Vertex{{pixels.max.x, pixels.min.y}, {to.x, from.y}},
            Vertex{pixels.max, to}, Vertex{{pixels.min.x, pixels.max.y}, {from.x, to.y}}};
}

/// Opaque texels of many colours, whose mixes round differently, but for those of `clear`.
std::shared_ptr<Texture> mottled(int width, int height, std::vector<Vec2> clear = {}) {
    Bitmap art(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            art.row(y)[x] = 0xFF000000 | static_cast<Pixel>((x * 97 + y * 41) % 251 * 65793 + y * 1237 % 256);
    for (const Vec2 texel : clear)
        art.row(truncate(texel.y))[truncate(texel.x)] = 0;
    return std::make_shared<Texture>(std::move(art));
}

TEST(Redraw, AnOpaquePictureAtItsOwnSizeBetweenRowsDrawsAsAnyOther) {
    for (const float top : {0.1f, 0.25f, 0.5f, 0.77f, 0.93f, 11.6f})
        for (const Rect area : {Rect{{0, 0}, {64, 48}}, Rect{{13, 9}, {37, 20}}}) {
            SCOPED_TRACE(testing::Message() << top << ", from " << area.min.x);
            const auto drawn = [&](const std::shared_ptr<Texture>& texture) {
                DrawList list;
                list.reset({64, 48}, dark);
                list.add(upright({{7, 2 + top}, {46, 32 + top}}, {{0, 0}, {39, 30}}, {40, 30}), texture,
                         {{}, {64, 48}});
                Bitmap picture(64, 48);
                rasterise(list, picture.view(), area);
                return std::vector(picture.pixels().begin(), picture.pixels().end());
            };
            // New textures, which have no drawings kept from before. The same texels, but for one clear one
            // outside those shown, make the second see-through.
            const std::shared_ptr<Texture> opaque = mottled(40, 30);
            const std::shared_ptr<Texture> seeThrough = mottled(40, 30, {{39, 7}});
            ASSERT_TRUE(opaque->opaque());
            ASSERT_FALSE(seeThrough->opaque());
            EXPECT_EQ(drawn(opaque), drawn(seeThrough));
        }
}

/// Strips about a pixel wide, as around the edge of a turned picture, and wider quads, turned to many angles
/// and placed at many fractions of a pixel: shaded from opaque to clear across them or under one tint, plain
/// and textured.
DrawList turnedQuads(Vec2 size, const std::shared_ptr<Texture>& texture) {
    DrawList list;
    list.reset(size, dark);
    const Pixel tints[] = {whitePixel, 0xC0806040, 0};
    int cell = 0;
    for (float y = 16; y + 16 <= size.y; y += 32)
        for (float x = 16; x + 16 <= size.x; x += 32, ++cell) {
            const Vec2 along = Vec2::direction(static_cast<float>(cell) * 23.7f + 1.3f);
            const Vec2 across{-along.y, along.x};
            const float width = cell % 3 == 0 ? 11.3f : 0.7f + static_cast<float>(cell % 5) * 0.45f;
            const Vec2 centre{x + static_cast<float>(cell % 7) / 7, y + static_cast<float>(cell % 4) / 4};
            const Vec2 end = along * (9.6f + static_cast<float>(cell % 3));
            const Vec2 side = across * (width / 2);
            // Either the far side fades out, or one corner differs, or all share a tint.
            const Pixel inner = tints[cell % 2];
            const Pixel outer = cell % 4 == 3 ? inner : tints[2 - cell % 2];
            const Pixel corner = cell % 5 == 4 ? tints[1] : inner;
            // Every other row of cells in quarters of a pixel, whose edges cross rows at pixel centres and
            // where rounding tells most.
            const auto placed = [&](Vec2 corner) {
                return static_cast<int>(y) / 32 % 2
                           ? corner
                           : Vec2{std::round(corner.x * 4) / 4, std::round(corner.y * 4) / 4};
            };
            list.add({Vertex{placed(centre - end - side), {0.1f, 0.05f}, inner},
                      Vertex{placed(centre + end - side), {0.9f, 0.1f}, corner},
                      Vertex{placed(centre + end + side), {0.95f, 0.9f}, outer},
                      Vertex{placed(centre - end + side), {0.02f, 0.97f}, outer}},
                     cell % 2 ? texture : nullptr, {{}, size});
        }
    return list;
}

TEST(Redraw, TurnedQuadsDrawTheSameInAnyAreas) {
    constexpr Vec2 size{224, 224};
    const int width = truncate(size.x);
    const int height = truncate(size.y);
    // With a clear texel at the end of some rows, so that the ink of each row is looked for too.
    const std::shared_ptr<Texture> texture = mottled(16, 16, {{15, 3}, {0, 9}, {7, 0}});
    const DrawList list = turnedQuads(size, texture);
    Bitmap whole;
    rasterise(list, whole);
    // Rows on their own, which cut the quads' rows apart from those around them; columns on their own,
    // which cut every row of the quads; and blocks of odd sizes.
    std::vector<Rect> rows;
    for (int y = 0; y < height; ++y)
        rows.push_back({{0, static_cast<float>(y)}, {size.x, y + 1.f}});
    std::vector<Rect> columns;
    for (int x = 0; x < width; ++x)
        columns.push_back({{static_cast<float>(x), 0}, {x + 1.f, size.y}});
    std::vector<Rect> blocks;
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 5 + y % 6)
            blocks.push_back({{static_cast<float>(x), static_cast<float>(y)},
                              {std::min(x + 5.f + y % 6, size.x), std::min(y + 7.f, size.y)}});
    for (const auto& [kind, areas] : {std::pair{"rows", rows}, {"columns", columns}, {"blocks", blocks}}) {
        SCOPED_TRACE(kind);
        Bitmap picture(width, height);
        std::ranges::fill(picture.pixels(), 0xFF00FF00);
        rasterise(list, picture.view(), areas);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(picture.at(x, y), whole.at(x, y)) << x << ", " << y;
    }
}

TEST(Redraw, AFrameDrawnInBandsAtOnceLooksAsOneDrawnByOneThread) {
    // Large enough for several bands, with turned, shaded and textured quads across every row, a picture
    // drawn at another size and a cover over part of them.
    constexpr Vec2 size{960, 1184};
    const std::shared_ptr<Texture> texture = mottled(16, 16, {{15, 3}, {0, 9}, {7, 0}});
    DrawList list = turnedQuads(size, texture);
    const std::shared_ptr<Texture> picture = mottled(40, 30, {{39, 7}});
    list.add(upright({{100.5f, 300.25f}, {700.5f, 900.75f}}, {{0, 0}, {40, 30}}, {40, 30}), picture,
             {{}, size});
    list.add(upright({{300, 200}, {500, 1000}}, {{0, 0}, {40, 30}}, {40, 30}), mottled(40, 30), {{}, size});
    Bitmap whole;
    rasterise(list, whole);
    const int width = truncate(size.x);
    const int height = truncate(size.y);
    // The window, rectangles that meet and are apart, and one too small to be worth cutting.
    const std::vector<std::vector<Rect>> cases{
        {{{}, size}},
        {{{0, 0}, {960, 333}},
         {{40, 333}, {700, 1000}},
         {{800, 500}, {960, 1184}},
         {{10, 1100}, {600, 1184}}},
        {{{31, 17}, {97, 88}}},
    };
    for (const std::vector<Rect>& areas : cases)
        // Drawn a few times, so that the picture's drawing is made and then read by the bands.
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(testing::Message() << areas.size() << " areas, frame " << frame);
            Bitmap drawn(width, height);
            std::ranges::fill(drawn.pixels(), 0xFF00FF00);
            rasterise(list, drawn.view(), areas, 4);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const bool inside = std::ranges::any_of(areas, [&](Rect area) {
                        return area.contains({x + 0.5f, y + 0.5f});
                    });
                    ASSERT_EQ(drawn.at(x, y), inside ? whole.at(x, y) : 0xFF00FF00) << x << ", " << y;
                }
        }
}

/// The same quads, without the shapes marked in them.
DrawList unmarked(const DrawList& list) {
    DrawList plain;
    plain.reset(list.size(), dark);
    for (const DrawList::Batch& batch : list.batches())
        for (const Quad& quad : list.quads(batch))
            plain.add(quad, batch.texture, batch.clip);
    return plain;
}

TEST(Redraw, AShapeLaidDownAsItWasDrawnBeforeLooksAsItsQuadsDrawnOneByOne) {
    // Rounded boxes, clipped and not, see-through and not, one moving, and quads marked as a shape of which
    // two overlap, among a sector and a line. Under them all a gradient moves in every frame.
    constexpr Vec2 size{640, 520};
    const auto draw = [&](int frame) {
        DrawList list;
        list.reset(size, dark);
        Painter painter(list);
        painter.setProjection({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});
        painter.gradient(pixels(-40.f + 7.3f * frame, 0, 700, 520), red, Color{0.1f, 0.3f, 0.9f});
        painter.box(pixels(20.25f, 30.5f, 300, 80.5f), yellow.withAlpha(0.7f), 24);
        painter.box(pixels(350.6f, 20, 260, 200), Color{0.2f, 0.8f, 0.3f}, 40);
        painter.box(pixels(40.f + 3.5f * (frame / 2), 300.3f, 120, 90), red.withAlpha(0.5f), 30);
        painter.sector({480, -400}, 70.5f, 20, 250, Color{0.9f, 0.9f, 0.9f}.withAlpha(0.6f));
        const std::vector<Vec2> zigzag{{200, -480}, {260, -300}, {330, -470}, {380, -320}};
        painter.line(zigzag, 30, yellow.withAlpha(0.6f));
        painter.setClip({{40, 150}, {290, 250}});
        painter.box(pixels(60, 130, 300, 80), Color{0.3f, 0.2f, 0.9f}.withAlpha(0.8f), 30);
        const std::size_t first = list.quadCount();
        for (int i = 0; i < 8; ++i) {
            const float left = 420.f + 20 * static_cast<float>(i % 4) + (i == 7 ? -10.f : 0.f);
            const float top = 260.f + 40 * static_cast<float>(i / 4);
            const Pixel color = 0x9A503020;
            list.add({Vertex{{left, top}, {}, color},
                      {{left + 20, top}, {}, color},
                      {{left + 20, top + 35}, {}, color},
                      {{left, top + 35}, {}, color}},
                     nullptr, {{}, size});
        }
        list.markShape(first);
        return list;
    };
    const std::vector<std::vector<Rect>> cases{
        {{{}, size}},
        {{{0, 0}, {640, 100}}, {{30, 100}, {400, 330}}, {{500, 200}, {640, 520}}},
    };
    for (int frame = 0; frame < 5; ++frame) {
        // Boxes are taken for shapes once they are drawn again as they were: the moving one, which moves
        // every other frame, in the frame after each move.
        const DrawList list = draw(frame);
        ASSERT_EQ(list.shapes().size(), frame == 0 ? 1u : frame % 2 == 1 ? 5u : 4u);
        for (const std::vector<Rect>& areas : cases)
            for (const int bands : {1, 4}) {
                SCOPED_TRACE(testing::Message()
                             << "frame " << frame << ", " << areas.size() << " areas, " << bands << " bands");
                const auto drawn = [&](const DrawList& which) {
                    Bitmap bitmap(truncate(size.x), truncate(size.y));
                    std::ranges::fill(bitmap.pixels(), 0xFF00FF00);
                    rasterise(which, bitmap.view(), areas, bands);
                    return bitmap;
                };
                const Bitmap shaped = drawn(list);
                const Bitmap quadByQuad = drawn(unmarked(list));
                for (int y = 0; y < shaped.height(); ++y)
                    for (int x = 0; x < shaped.width(); ++x)
                        ASSERT_EQ(shaped.at(x, y), quadByQuad.at(x, y)) << x << ", " << y;
            }
    }
}

} // namespace
} // namespace tolvan
