/*
 * Checks the arithmetic behind the map without a scene: where buttons lie along a curve, how
 * chapters are cut into pages and how far to scroll to a button.
 */
#include "home/map_curve.h"
#include "home/map_layout.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(MapCurve, SpacesPositionsByLengthAndNotByControlPoints) {
    const MapCurve curve({{0, 0}, {2, 0}, {10, 0}});
    const std::vector<Vec2> three = curve.positions(3);
    ASSERT_EQ(three.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(three[i].x, 5 * i, 0.01);
    // A single position lands at the end of the curve, not at its start.
    EXPECT_EQ(curve.positions(1), std::vector{three.back()});
    EXPECT_TRUE(curve.positions(0).empty());
}

TEST(MapLayout, SplitsLongChapters) {
    // Twenty levels still fit on one page. Beyond that the first page takes 15 and the next the
    // rest, so 40 gives 15 and 25; an empty chapter keeps one empty page.
    const std::pair<int, std::vector<std::size_t>> cases[] = {
        {0, {0}}, {20, {20}}, {21, {15, 6}}, {40, {15, 25}}};
    for (const auto& [levels, expected] : cases) {
        std::vector<std::size_t> sizes;
        for (const std::vector<Games>& page : splitIntoPages(std::vector<Games>(levels)))
            sizes.push_back(page.size());
        EXPECT_EQ(sizes, expected);
    }
}

TEST(MapLayout, ScrollsToAButton) {
    EXPECT_FLOAT_EQ(scrollFractionFor(1375, 4000, 4), 1.f / 3);
    EXPECT_EQ(scrollFractionFor(100, 4000, 4), 0);
    EXPECT_EQ(scrollFractionFor(3900, 4000, 4), 1);
    // A single page leaves nothing to scroll, so the fraction is 0 wherever the button is.
    EXPECT_EQ(scrollFractionFor(500, 1000, 1), 0);
}

} // namespace
} // namespace tolvan
