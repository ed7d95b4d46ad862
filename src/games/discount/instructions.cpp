/*
 * Supplies the how-to-play pages, each a sentence paired with a function that draws its picture.
 * The pictures are put together by the same card and receipt builders that the game includes, so a
 * change to those shows up here too. Each drawing function only adds children to the picture it is
 * given.
 */
#include "games/discount/card.h"
#include "games/discount/correct_card.h"
#include "games/discount/scene.h"

namespace tolvan::discount {
namespace {

constexpr float exampleScale = 0.8f;

// Returns the card so that the caller can rescale it, number it or give it a verdict face.
Card& addExample(Object& picture, Vec2 place, const char* goods, const char* price, const char* off = "") {
    const Items option{.Upper = price, .Lower = off};
    Card& card = option.isDiscount() ? buildDiscountCard(picture) : buildMoneyCard(picture);
    card.DataAssign(option, Sprite(std::string("discount/goods/") + goods));
    card.object().at(place).scaled(exampleScale).name = "example";
    // An example is only to be looked at, so its button must not take taps.
    card.object().get<Button>().setEnabled(false);
    return card;
}

void addReceipt(Object& picture, Vec2 place, const char* answer) {
    CorrectCard& receipt = buildCorrectCard(picture);
    receipt.TextSetup(answer);
    receipt.object().at(place).scaled(exampleScale).name = "example";
}

void showDiscount(Object& picture) {
    // Undoes the example scale of 0.8, as this page has a single card.
    addExample(picture, {0, 200}, "kite", "₹100", "25% off").object().scaled(1);
    ui::label(picture.addChild("sum").at(0, -16).sized(700, 90), "₹100 − ₹25 = ₹75", ui::heading);
    addReceipt(picture, {0, -220}, "₹75");
}

void addTurn(Card& card, const char* number) {
    // As a child of the card the disc shrinks with it, from 104 units to about 83.
    Object& disc = card.object().addChild("turn").at(-160, 150).sized(104, 104);
    ui::box(disc, theme::blue, 52);
    ui::label(disc, number, ui::colored(ui::heading, theme::white));
}

void showOrder(Object& picture) {
    addTurn(addExample(picture, {-192, 170}, "ball", "₹80"), "2");
    addTurn(addExample(picture, {192, 170}, "teddy", "₹120"), "3");
    // The kite comes first although its printed price is above the ball's: 25% off ₹100 leaves
    // ₹75, which is less than ₹80 and ₹120.
    addTurn(addExample(picture, {0, -150}, "kite", "₹100", "25% off"), "1");
    ui::image(picture.addChild("hand").at(210, -260), "ui/hand");
}

void showMistake(Object& picture) {
    addExample(picture, {-192, -140}, "ball", "₹80").showFace(Face::Wrong);
    addExample(picture, {180, -70}, "kite", "₹100", "25% off").showFace(Face::Right);
    ui::image(picture.addChild("stopwatch").at(-240, 220).sized(160, 160), "ui/stopwatch");
    // The last of the three, at 260, is drawn empty as the heart that the wrong card cost.
    for (const float x : {0, 130, 260})
        ui::image(picture.addChild("heart").at(x, 220).sized(120, 120),
                  x < 260 ? "ui/heart" : "ui/heart_empty");
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Some prices have a discount. Take it off to find what you pay.", showDiscount},
            {"Read the question, then tap all the cards in that order. Here the cheapest comes first.",
             showOrder},
            {"A wrong card costs a heart, and so does running out of time.", showMistake}};
}

} // namespace tolvan::discount
