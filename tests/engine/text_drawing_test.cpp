#include "engine/gfx/painter.h"
#include "engine/gfx/rasteriser.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvan {
namespace {

constexpr Rect page{{0, 0}, {400, 200}};
constexpr Color black = Color::hex(0);

DrawList record(const TextLayout& text, std::size_t characters = TextLayout::everything, float scale = 1) {
    DrawList list;
    list.reset(page.size(), Color{});
    Painter painter(list);
    painter.setProjection({{scale, 0, 0}, {0, -scale, 0}, {page.centre(), 1}});
    text.draw(painter, Rect::around({}, page.size()), black, characters);
    return list;
}

Bitmap picture(const DrawList& list) {
    Bitmap bitmap;
    rasterise(list, bitmap);
    return bitmap;
}

Rect inkBounds(const Bitmap& bitmap) {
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

TEST(TextDrawing, TypingOnlyAddsToWhatIsShown) {
    const std::string source = R"(So (\frac{1}{2})^2 < 1)";
    const TextLayout text(source, {.markup = Markup::Maths}, page.size());
    Bitmap before = picture(record(text, 0));
    EXPECT_TRUE(inkBounds(before).empty());
    for (std::size_t typed = 1; typed <= source.size(); ++typed) {
        const Bitmap after = picture(record(text, typed));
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
    for (float scale = 10; scale > 4; scale *= 0.97f)
        record(alphabet, TextLayout::everything, scale);

    EXPECT_TRUE(std::ranges::equal(picture(early).pixels(), expected.pixels()));
    const DrawList late = record(text);
    EXPECT_NE(late.batches().front().texture, early.batches().front().texture);
    EXPECT_TRUE(std::ranges::equal(picture(late).pixels(), expected.pixels()));
}

} // namespace
} // namespace tolvan
