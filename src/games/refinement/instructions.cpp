/*
 * Draws the pictures of the three instruction pages with the same builders as the game,
 * buildBlock() and buildAnswer(), so they keep to the look of play. No Button is added to these
 * copies, so they take no taps. instructions() pairs each text with its drawing function.
 */
#include "games/refinement/answer_card.h"
#include "games/refinement/scene.h"

namespace tolvan::refinement {
namespace {

/// Three blocks on a plank; the first few already show how they went.
void addExampleRow(Object& picture, float y, const std::vector<bool>& results) {
    // The plank's top lies at y - 95 and the blocks reach down to y - 100, so they overlap by 5
    // and seem to stand on it.
    ui::card(picture.addChild("plank").at(0, y - 130).sized(760, 70), theme::wood);
    for (int index = 0; index < 3; ++index) {
        RefinmentOptions& block = buildBlock(picture, index, 200);
        block.object().at((index - 1) * 230, y).name = "example";
        // A list shorter than three leaves the other blocks in their own colours; an empty one
        // marks none.
        if (index < std::ssize(results))
            block.showResult(results[index]);
    }
}

void showChoice(Object& picture) {
    ui::image(picture.addChild("cart").at(-20, -200).scaled(0.66f), "refinement/cart");
    addExampleRow(picture, 240, {});
    ui::image(picture.addChild("hand").at(290, 110), "ui/hand");
}

void showCard(Object& picture) {
    ui::card(picture.addChild("rim").sized(740, 700), theme::blue);
    ui::box(picture.addChild("paper").at(0, 4).sized(708, 660), theme::paper, 20);
    addTimeBar(picture.addChild("time").at(0, 250).sized(620, 100)).show(0.6f);
    ui::label(picture.addChild("sum").at(0, 80).sized(640, 140), R"(20 \times 4 = ?)", ui::maths(84));
    buildAnswer(picture.addChild("example").at(-165, -130).sized(300, 170), "60");
    buildAnswer(picture.addChild("example").at(165, -130).sized(300, 170), "80").showResult(true, 0);
    ui::image(picture.addChild("hand").at(270, -250), "ui/hand");
}

void showLives(Object& picture) {
    addExampleRow(picture, 160, {true, false});
    // Places -1 and 0 are full and 1 is empty, which fits the one wrong block above.
    for (const int place : {-1, 0, 1})
        ui::image(picture.addChild("life").at(place * 190, -190).sized(160, 160),
                  place < 1 ? "ui/heart" : "ui/heart_empty");
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {
        {"Each block holds one step of the problem. Tap any block. The others follow by themselves.",
         showChoice},
        {"Tap the right answer before the time runs out. Quick answers earn more!", showCard},
        {"A wrong or late answer costs a heart. Finish all the blocks with a heart to spare.", showLives}};
}

} // namespace tolvan::refinement
