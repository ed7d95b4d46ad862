/*
 * Lists the pages of the instruction, each a sentence with a function that paints its picture. The
 * pictures are put together from `addColumn`, which paints its blocks with the same `addFace` as
 * the game's chunks, so both look alike. The last page reuses the picture of the second at a
 * smaller scale.
 */
#include "games/proportion/my_content.h"
#include "games/proportion/scene.h"

namespace tolvan::proportion {
namespace {

constexpr float pitch = 236;

/// Three flat blocks on a pole: half a pie, a fraction and a percentage.
void addColumn(Object& picture, std::string fraction, std::string percent, bool matched) {
    picture.addChild("pole").sized(64, 740).add<Image>("proportion/pole");
    const auto addBlock = [&](int row, const char* title, const char* type, std::string value) {
        PrapotionBlocks block;
        block.title = title;
        block.type = type;
        // Rows 0, 1 and 2 land at 236, 0 and -236. A block is 400 * 0.52 = 208 high, which leaves
        // 28 units of pole to see between two of them.
        Object& side = picture.addChild("example").at(0, (1 - row) * pitch).sized(560, 400).scaled(0.52f);
        // The 1 and 2 are the portions of half a pie. Only the "sector" row draws them; the other
        // rows show the value instead.
        MyContent& face = addFace(side, block, {std::move(value), "", "", 1, 2}, row);
        if (matched)
            face.lit();
    };
    addBlock(0, "Picture", "sector", "");
    addBlock(1, "Fraction", "text", std::move(fraction));
    // The title matters beyond its wording: `addValue` lays out a "Percent" value differently.
    addBlock(2, "Percent", "text", std::move(percent));
}

void showSwipe(Object& picture) {
    // Half a pie, three quarters and 20% are meant to differ, since this column has not been
    // matched yet.
    addColumn(picture, R"(\frac{3}{4})", "20%", false);
    // The side serves as place and mirror at once: the left arrow stands at -270 with its x scale
    // at -1.
    for (const float side : {-1.f, 1.f})
        ui::image(picture.addChild("arrow").at(side * 270, 10), "proportion/arrow").object().scale.x = side;
    ui::image(picture.addChild("hand").at(110, -120), "ui/hand");
}

void showSet(Object& picture) {
    ui::image(picture.addChild("rays").sized(760, 760), "ui/rays", theme::gold);
    addColumn(picture, R"(\frac{1}{2})", "50%", true);
}

void showGoal(Object& picture) {
    // Scaling the parent shrinks the column and its rays together, which makes room for the goal
    // on the right.
    showSet(picture.addChild("set").at(-150, 0).scaled(0.72f));
    ui::image(picture.addChild("sets").at(230, 190).scaled(1.6f), "proportion/sets");
    ui::label(picture.addChild("goal").at(230, 60).sized(240, 100), "6/6", ui::title);
    ui::image(picture.addChild("stopwatch").at(230, -150).scaled(1.8f), "ui/stopwatch");
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Swipe a block left or right to turn it and see its other faces.", showSwipe},
            {"Make every block show the same amount. That is a set!", showSet},
            {"Each set counts once. Find them before time runs out!", showGoal}};
}

} // namespace tolvan::proportion
