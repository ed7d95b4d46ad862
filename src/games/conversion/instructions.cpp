/*
 * Pairs each how-to-play text with a function that draws its picture from the same blocks the game
 * uses, so the examples keep the look of real play.
 */
#include "games/conversion/option_details.h"
#include "games/conversion/scene.h"

namespace tolvan::conversion {
namespace {

OptionDetails& addExample(Object& picture, Vec2 place, std::string value, Color color = theme::paper) {
    coptions option;
    option.upper = std::move(value);
    // The tag is built hidden, so this text shows only where a page opens it, next to the block
    // worth one half.
    option.lower = "= 0.5";
    OptionDetails& block = buildBlock(picture, option, color);
    // Replaces the name buildBlock took from the sequence number, which is not set for examples.
    block.object().at(place).scaled(0.8f).name = "example";
    return block;
}

void addBase(Object& picture, float x) {
    ui::image(picture.addChild("base").at(x, -298).scaled(0.64f), "conversion/base");
}

void showOrder(Object& picture) {
    addBase(picture, 0);
    // A block 172 high drawn at 0.8 takes 137.6, so steps of 138 stack the four closely at -200,
    // -62, 76 and 214.
    float y = -200;
    for (const char* value : {"0.25", R"(\frac{1}{2})", "0.8", "1"})
        addExample(picture, {0, std::exchange(y, y + 138)}, value);
    for (const float arrow : {-120, 0, 120})
        ui::icon(picture.addChild("arrow").at(300, arrow), "up", theme::green);
}

void showDrag(Object& picture) {
    addBase(picture, -90);
    addExample(picture, {-90, -200}, "0.25");
    // The gap takes the place of the second block, one step of 138 above the first and one below
    // the third.
    ui::image(picture.addChild("gap").at(-90, -62).scaled(0.8f), "conversion/gap", theme::blue);
    addExample(picture, {-90, 76}, "0.8");
    addExample(picture, {150, -50}, R"(\frac{1}{2})", theme::gold).object().turned(6);
    ui::image(picture.addChild("hand").at(280, -160), "ui/hand");
}

void showExplanation(Object& picture) {
    addBase(picture, -110);
    addExample(picture, {-110, -200}, "0.25");
    OptionDetails& wrong = addExample(picture, {-110, -30}, R"(\frac{1}{2})", theme::lilac);
    // No animation runs in a picture, so the tag is put straight at 385, where the sliding
    // animation would leave it.
    wrong.object().child("hintBlock").at(385, 0).setActive(true);
    addExample(picture, {-110, 108}, "0.8");
    ui::image(picture.addChild("stopwatch").at(270, 260).scaled(1.5f), "ui/stopwatch");
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Build a tower with the smallest value at the bottom and the largest on top.", showOrder},
            {"Drag each new block up to its place. The tower makes room.", showDrag},
            {"A block in the wrong place shows you why. Place enough of them before time runs out!",
             showExplanation}};
}

} // namespace tolvan::conversion
