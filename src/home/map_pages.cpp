/*
 * Builds the scrolling road and its pages from tables of pictures and road points. buildRoad lays
 * out the fixed ends and returns the empty column between them; buildMapPage then adds one page at
 * a time, with its road as a curve in the Biome.
 */
#include "home/map_pages.h"

#include "engine/base/format.h"
#include "engine/ui/widgets.h"
#include "home/biome.h"

#include <span>

namespace tolvan {
namespace {

constexpr Vec2 pageSize{1440, 1920};
/// Pages overlap a little, so that no hairline shows between them.
constexpr float seam = -2;

// The roads as the drawings under art/map have them: from the top left, with y down.
constexpr Vec2 winding[] = {{720, 1750}, {850, 1630}, {1050, 1560}, {1080, 1380}, {880, 1290}, {610, 1320},
                            {390, 1250}, {370, 1050}, {570, 950},   {830, 980},   {1050, 910}, {1070, 720},
                            {880, 620},  {620, 650},  {400, 590},   {380, 400},   {580, 300},  {720, 170}};
constexpr Vec2 wandering[] = {{720, 1750}, {600, 1630},  {400, 1560},  {350, 1370}, {520, 1260},
                              {780, 1310}, {1010, 1270}, {1090, 1090}, {960, 940},  {700, 910},
                              {460, 860},  {350, 690},   {470, 540},   {720, 560},  {960, 570},
                              {1080, 430}, {980, 290},   {810, 260},   {720, 170}};

// Only the road's points are flipped for a mirrored country; its picture is drawn as it is.
struct Country {
    const char* picture;
    std::span<const Vec2> road;
    bool mirrored;
};

constexpr Country countries[] = {
    {"map/meadow", winding, false},  {"map/forest", wandering, false}, {"map/shore", winding, true},
    {"map/desert", wandering, true}, {"map/snow", winding, false},     {"map/blossom", wandering, false},
};

MapCurve curveOf(const Country& country) {
    std::vector<Vec2> points;
    // Moves the origin to the page's centre and turns y up: {1050, 1560} becomes {330, -600}, or
    // {-330, -600} when mirrored. Both roads begin and end at x = 720, the middle, so pages join
    // whether mirrored or not.
    for (const Vec2 drawn : country.road)
        points.push_back((drawn - pageSize / 2) * Vec2{country.mirrored ? -1.f : 1.f, -1});
    return MapCurve(points);
}

/// A stretch of country with the bridge to the one above it.
void drawCountry(Object& page, Sprite picture) {
    page.sized(picture.size()).add<Image>(picture);
    page.addChild("bridge").anchored(anchor::top).sized(190, 190).add<Image>(Sprite("map/bridge"));
}

} // namespace

Object& buildMapPage(Object& parent, int index) {
    // Index 6 takes the meadow again, while the name goes on counting as page 7.
    const Country& country = countries[index % std::size(countries)];
    Object& page = parent.addChild(format("page {}", index + 1));
    drawCountry(page, country.picture);
    page.add<Biome>(curveOf(country));
    return page;
}

Object& buildRoad(Object& view) {
    Object& road = ui::scrollList(view, seam).content();
    ui::image(road.addChild("castle"), "map/castle");
    // The pivot at the bottom puts the origin at the foot of the first page, from which
    // MapController measures heights.
    Object& pages = road.addChild("pages").sized(pageSize.x, 0).pivoted(anchor::bottom);
    ui::column(pages, seam).fitsHeight = true;
    drawCountry(road.addChild("village"), "map/village");
    return pages;
}

} // namespace tolvan
