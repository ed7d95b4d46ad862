/*
 * Supplies the pages that explain the game, each a sentence with a function that draws its
 * picture. The pictures are put together from `drawBalloon` and the sprites and badges of the
 * game, placed around the picture's centre.
 */
#include "games/inversion/balloon.h"
#include "games/inversion/scene.h"

namespace tolvan::inversion {
namespace {

Object& addExample(Object& picture, Vec2 place, Side side, std::string word, float size = 240) {
    return drawBalloon(picture.addChild("example").at(place), side, std::move(word), size);
}

// The selected +4 and the -4 are the pair to tap; the smaller -9 is there as a word that does not
// fit.
void showPair(Object& picture) {
    addExample(picture, {-220, 130}, Blue, "+4").child("Selected").setActive(true);
    addExample(picture, {200, 90}, Green, "-4");
    addExample(picture, {-30, -140}, Green, "-9", 200);
    ui::image(picture.addChild("right").at(0, 250), "ui/right");
    ui::image(picture.addChild("hand").at(300, -60), "ui/hand");
}

void showThorns(Object& picture) {
    picture.addChild("thorns").at(0, 300).sized(720, 120).add<Image>("inversion/thorns").fit =
        Image::Fit::Tile;
    // Drawn at 330 instead of the default 240, to show a wrong pair that has swollen.
    addExample(picture, {-170, 40}, Blue, "+4", 330);
    addExample(picture, {170, -50}, Green, "-9", 330);
    ui::image(picture.addChild("wrong").at(-30, -200), "ui/wrong");
}

void showPowers(Object& picture) {
    const std::pair<Power, const char*> rows[] = {{Power::Shrink, "Shrinks the balloons"},
                                                  {Power::Snow, "Freezes the sky for a while"},
                                                  {Power::Blast, "Pops those it touches"},
                                                  {Power::Bow, "Shoots an arrow to the left"}};
    float y = 264;
    for (const auto& [power, deed] : rows) {
        // The exchange places the row at the current `y` and then moves `y` down. The four rows
        // land at 264, 88, -88 and -264, centred on the picture, with gaps of 20 between cards 156
        // high.
        Object& row = picture.addChild("power").at(0, std::exchange(y, y - 176)).sized(760, 156);
        ui::card(row, theme::parchment);
        ui::image(row.addChild("badge").at(-295, 4).sized(112, 112), badgeOf(power));
        ui::label(row.addChild("deed").stretched({165, 16, 0, 8}), deed, ui::aligned(ui::body, Align::Left));
    }
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Tap a balloon, then tap its opposite in the other colour. Pop!", showPair},
            {"A wrong pair swells up. Don't let any balloon reach the thorns!", showThorns},
            {"Pop a balloon that wears a badge, and its power helps you.", showPowers}};
}

} // namespace tolvan::inversion
