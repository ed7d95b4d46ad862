/*
 * Checks which names a sprite accepts, how many pixels are loaded for it, how long they stay, and
 * which image bytes decode. Tests draw through the fixture and keep only a weak pointer to the
 * texture, so watching does not prolong its life. Time is counted in resets of the draw list, not
 * in seconds.
 */
#include "engine/base/failure.h"
#include "engine/base/resources.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include <utility>

namespace tolvan {
namespace {

using namespace std::string_literals;

struct SpriteTest : testing::Test {
    /// Draws a frame that holds only the sprite, and gives the texture that was used.
    std::weak_ptr<Texture> draw(const Sprite& sprite, float scale) {
        list.reset({100, 100}, {});
        Painter(list).sprite(sprite, {{0, 0}, sprite.size() * scale});
        return list.drawCalls() > 0 ? list.batches().front().texture : nullptr;
    }

    // Each reset begins a frame in which nothing is drawn, so textures grow older without being
    // used.
    void skipFrames(int count) {
        for (int i = 0; i < count; ++i)
            list.reset({100, 100}, {});
    }

    DrawList list;
};

TEST_F(SpriteTest, NamesStayInsideTheArtFolder) {
    EXPECT_EQ(Sprite("ui/star"), Sprite("ui/star"));
    // The s suffix keeps the zero byte in the last name; a plain literal would end there and test
    // another string.
    for (const std::string& name : {""s, "ui"s, "../art/ui/star"s, "ui/star.half"s, "ui/star.png\0"s})
        EXPECT_FALSE(Sprite::exists(name)) << name;
    const int failures = failureCount();
    EXPECT_FALSE(Sprite("ui/no_such_drawing"));
    EXPECT_EQ(failureCount(), failures + 1);
}

TEST_F(SpriteTest, OnlyAsManyPixelsAsAreShownAreLoaded) {
    const Sprite star("ui/star");
    // The tolerance of one pixel leaves room for rounding to whole pixels.
    for (const float scale : {1.f, 0.5f, 0.125f})
        EXPECT_NEAR(draw(star, scale).lock()->width(), star.size().x * scale, 1);
}

TEST_F(SpriteTest, PixelsGoWithTheLastSpriteOrWhenLongUnused) {
    // The sprite is a temporary that dies with this statement, so by the next line no sprite holds
    // the pixels.
    const auto passing = draw("ui/star", 1);
    draw("ui/star", 1);
    EXPECT_FALSE(passing.expired());
    skipFrames(2);
    EXPECT_TRUE(passing.expired());

    const Sprite large("ui/rays");
    const auto held = draw(large, 1);
    skipFrames(100);
    EXPECT_FALSE(held.expired());
    // After 400 idle frames the pixels go although the sprite still lives; the draw below must
    // then bring them back.
    skipFrames(300);
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(draw(large, 1).expired());
}

TEST_F(SpriteTest, PixelsOnScreenGoOnceTheFrameAfterIsDrawnInAnotherList) {
    // As the main loop draws: each frame into the list of the frame before last, while the other is shown.
    DrawList onScreen;
    // Swapping exchanges the contents, so a texture's use moves along with its list. Here the star
    // is in both lists after two draws, the first reset clears one of them, and only the second
    // reset clears the other.
    const auto next = [&] { std::swap(list, onScreen); };
    const auto passing = draw("ui/star", 1);
    next();
    EXPECT_EQ(draw("ui/star", 1).lock(), passing.lock());
    next();
    skipFrames(1);
    EXPECT_FALSE(passing.expired());
    next();
    skipFrames(1);
    EXPECT_TRUE(passing.expired());
}

TEST_F(SpriteTest, DecodesAWholePngAndNothingLess) {
    const std::string png = resources::readFile(resources::path("art/ui/star.png")).value();
    const Sprite decoded = Sprite::decode(png, "avatar");
    EXPECT_EQ(decoded.size(), Sprite("ui/star").size());
    EXPECT_NEAR(draw(decoded, 0.25f).lock()->width(), decoded.size().x / 4, 1);

    // Bytes 16 to 23 of a PNG hold width and height, high byte first. Both become 0x1F00, or 7936,
    // which at four bytes a pixel would take about 252 MB.
    const std::string huge = std::string(png).replace(16, 8, "\0\0\x1F\0\0\0\x1F\0"s);
    for (const std::string& bytes : {""s, png.substr(0, 20), png.substr(0, png.size() / 2), huge,
                                     png + std::string(9 << 20, ' '), "<svg width='9' height='9'/>"s})
        EXPECT_FALSE(Sprite::decode(bytes, "damaged"));
}

TEST_F(SpriteTest, DecodesAWholeJpegAndNothingLess) {
    // One grey block of eight by eight: a flat quantiser, two one-code tables and a scan of two bits.
    const std::string oneCode = "\1"s + std::string(16, '\0');
    // Segment lengths count their own two bytes: 0x43 is 67, for 2 of length, 1 of table number
    // and 64 of quantiser. The scan byte 0x3F starts with two zero bits, one for a brightness
    // difference of zero and one for the end of the block; the ones after them are padding. Zero
    // means mid-grey, hence 0x80 in each colour.
    const std::string jpeg = "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') +
                             "\xFF\xC0\0\x0B\x08\0\x08\0\x08\1\1\x11\0"s + "\xFF\xC4\0\x14\0"s + oneCode +
                             "\xFF\xC4\0\x14\x10"s + oneCode + "\xFF\xDA\0\x08\1\1\0\0\x3F\0\x3F\xFF\xD9"s;
    const Sprite decoded = Sprite::decode(jpeg, "photo");
    ASSERT_EQ(decoded.size(), (Vec2{8, 8}));
    EXPECT_EQ(draw(decoded, 1).lock()->bitmap().at(3, 3), 0xFF808080);
    // Each shorter prefix must be refused, from no bytes at all up to one that lacks only the
    // final byte of the end marker.
    for (std::size_t length = 0; length < jpeg.size(); ++length)
        EXPECT_FALSE(Sprite::decode(jpeg.substr(0, length), "cut")) << length;
}

} // namespace
} // namespace tolvan
