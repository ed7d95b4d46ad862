/*
 * Draws laid out text into draw lists, rasterises them in memory and compares quads or pixels.
 * record makes a list for a page of fixed size, picture turns it into a bitmap, and inkBounds
 * finds the dark part of that. The tests use these to check centring, the reuse of earlier quads,
 * typing in steps, and lists that outlive a change of glyph texture.
 */
#include "engine/gfx/painter.h"
#include "engine/gfx/rasteriser.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tolvan {
namespace {

constexpr Rect page{{0, 0}, {400, 200}};
constexpr Color black = Color::hex(0);

DrawList record(const TextLayout& text, std::size_t characters = TextLayout::everything, float scale = 1) {
    DrawList list;
    list.reset(page.size(), Color{});
    Painter painter(list);
    // Puts the origin at the middle of the page and turns y upwards: at scale 1 the point (0, 10)
    // lands on pixel (200, 90).
    painter.setProjection({{scale, 0, 0}, {0, -scale, 0}, {page.centre(), 1}});
    text.draw(painter, Rect::around({}, page.size()), black, characters);
    return list;
}

/// The same quads in the same batches, whether or not the glyphs' textures have grown since.
bool sameQuads(const DrawList& a, const DrawList& b) {
    if (a.batches().size() != b.batches().size())
        return false;
    for (std::size_t i = 0; i < a.batches().size(); ++i) {
        const DrawList::Batch &one = a.batches()[i], &other = b.batches()[i];
        // The counts are compared before memcmp, which reads as many bytes from both lists as the
        // first one holds. The bytes must match exactly, so even a tiny shift of a quad makes the
        // lists differ.
        if (one.texture != other.texture || one.clip != other.clip || one.count != other.count ||
            std::memcmp(a.quads(one).data(), b.quads(other).data(), a.quads(one).size_bytes()) != 0)
            return false;
    }
    return true;
}

Bitmap picture(const DrawList& list) {
    Bitmap bitmap;
    rasterise(list, bitmap);
    return bitmap;
}

Rect inkBounds(const Bitmap& bitmap) {
    // The bounds start inside out, with min at the far corner and max at the near one. The first
    // dark pixel then sets both corners, and a picture without ink leaves bounds that count as
    // empty.
    Rect bounds{page.max, page.min};
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if ((bitmap.at(x, y) & 255) < 128)
                bounds = bounds.including({x + 0.5f, y + 0.5f});
    return bounds;
}

TEST(TextDrawing, ALabelSitsInTheMiddleOfItsBox) {
    for (const char* label : {"OH", "808", R"(\frac{8}{8})"}) {
        const TextLayout text(label, {.size = 80, .markup = Markup::Maths}, page.size());
        const Vec2 centre = inkBounds(picture(record(text))).centre();
        EXPECT_NEAR(centre.x, page.centre().x, 3) << label;
        EXPECT_NEAR(centre.y, page.centre().y, 1.5f) << label;
    }
}

TEST(TextDrawing, TextDrawnAgainGivesTheQuadsOfAFreshDrawing) {
    // A layout gives again what it drew last only for the same painter and arguments. Each case moves
    // some quad, so that quads given again for the wrong one would show; a new layout draws afresh.
    const std::string source = R"(Half of \frac{3}{4} is <b>so</b> much)";
    const TextStyle style{.size = 31, .markup = Markup::Maths, .outline = 2};
    struct Case {
        const char* what = "";
        Vec2 offset{};
        float scale = 1;
        Color color = black;
        Color tint{};
        std::size_t characters = TextLayout::everything;
    };
    const std::vector<Case> cases{
        {.what = "first"},
        {.what = "moved", .offset = {3.4f, 0}},
        {.what = "moved by part of a pixel", .offset = {0, 0.3f}},
        {.what = "larger", .scale = 1.02f},
        {.what = "fainter", .color = black.withAlpha(0.5f)},
        {.what = "tinted", .tint = Color{1, 0.5f, 1}},
        {.what = "typed in part", .characters = 12},
    };
    // Draws as record does, but with the offset, scale, colour, tint and length of the case. The
    // list and painter are new on each call, while the layout may be one that has drawn before.
    const auto draw = [&](const TextLayout& text, const Case& each) {
        DrawList list;
        list.reset(page.size(), Color{});
        Painter painter(list);
        painter.setProjection({{each.scale, 0, 0}, {0, -each.scale, 0}, {page.centre() + each.offset, 1}});
        painter.setTint(each.tint);
        text.draw(painter, Rect::around({}, page.size()), each.color, each.characters);
        return list;
    };
    const auto fresh = [&](const Case& each) { return draw(TextLayout(source, style, page.size()), each); };
    const TextLayout kept(source, style, page.size());
    // Proves first that each case really differs from the first one. Without this, a layout that
    // wrongly repeated its last quads could still pass the loop below.
    for (std::size_t i = 1; i < cases.size(); ++i)
        EXPECT_FALSE(sameQuads(fresh(cases[i]), fresh(cases[0]))) << cases[i].what;
    // Each case follows the first, from which it differs in one thing only.
    for (const Case& each : cases) {
        // Leaves the quads of the first case in the layout, so the next drawing has to notice the
        // change. The second round repeats the same arguments, where giving the kept quads again
        // is right.
        draw(kept, cases[0]);
        for (int again = 0; again < 2; ++again)
            EXPECT_TRUE(sameQuads(draw(kept, each), fresh(each))) << each.what << ", drawn again " << again;
    }
}

TEST(TextDrawing, TypingOnlyAddsToWhatIsShown) {
    const std::string source = R"(So (\frac{1}{2})^2 < 1)";
    const TextLayout text(source, {.markup = Markup::Maths}, page.size());
    Bitmap before = picture(record(text, 0));
    EXPECT_TRUE(inkBounds(before).empty());
    // The length of the source includes its commands, 22 characters in all against 12 that show,
    // so the loop runs past the last visible one. Some steps therefore add nothing, which the
    // comparison allows.
    for (std::size_t typed = 1; typed <= source.size(); ++typed) {
        const Bitmap after = picture(record(text, typed));
        // Black ink on a light page can only lower a pixel's value. Less-or-equal for all pixels
        // thus means that nothing already shown moved or vanished, as it would if the line were
        // centred anew at each step.
        EXPECT_TRUE(std::ranges::equal(after.pixels(), before.pixels(), std::less_equal{})) << typed;
        before = after;
    }
    EXPECT_TRUE(std::ranges::equal(before.pixels(), picture(record(text)).pixels()));
}

TEST(TextDrawing, AFrameSurvivesTheAtlasFillingUpBeforeItIsShown) {
    const TextLayout text("Well done", {.outline = 3}, page.size());
    const DrawList early = record(text);
    const Bitmap expected = picture(early);

    const TextLayout alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.outline = 3, .outlineColor = black},
                              page.size());
    // Runs through 31 scales, each 3% below the last, from 10 down to just above 4. Each scale
    // asks for the outlined alphabet at another size, which fills the atlas.
    for (float scale = 10; scale > 4; scale *= 0.97f)
        record(alphabet, TextLayout::everything, scale);

    // The early list must still find its glyphs in the texture it was recorded with, though the
    // atlas has moved on since.
    EXPECT_TRUE(std::ranges::equal(picture(early).pixels(), expected.pixels()));
    const DrawList late = record(text);
    // Shows that the atlas really was replaced; otherwise the check above would prove nothing.
    EXPECT_NE(late.batches().front().texture, early.batches().front().texture);
    EXPECT_TRUE(std::ranges::equal(picture(late).pixels(), expected.pixels()));
}

} // namespace
} // namespace tolvan
