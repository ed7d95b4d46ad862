/*
 * Draws the pictures for the three instruction pages from the game's own parts, so a learner sees
 * the same card, icons and time bar as in play. `instructions` pairs each text with a function,
 * and that function fills the picture object it is given.
 */
#include "games/purchasing/mini_bar_setup.h"
#include "games/purchasing/purchasing_content.h"
#include "games/purchasing/scene.h"
#include "games/purchasing/verdict.h"

namespace tolvan::purchasing {
namespace {

void addExample(Object& picture, float y, float scale) {
    // 30 and 20 make the 50 on the right answer in showAnswers, so the prices and the two answers
    // must change together. The card is built without `enter`, so it stands still.
    buildCard(picture, "Bread ₹30 and milk ₹20", "total").object().at(0, y).scaled(scale).name = "example";
}

void showCard(Object& picture) {
    addExample(picture, -50, 0.85f);
    ui::image(picture.addChild("awning").at(0, 245).scaled(0.68f), "purchasing/awning");
}

void showAnswers(Object& picture) {
    addExample(picture, 130, 0.7f);
    const auto addAnswer = [&](float x, const char* answer, Color color) {
        Object& button = picture.addChild("example answer").at(x, -160).sized(320, 150);
        ui::card(button, color);
        ui::label(button, answer, ui::maths(68, true));
    };
    addAnswer(-175, "₹40", theme::gold);
    addAnswer(175, "₹50", m_RightColor);
    ui::image(picture.addChild("hand").at(290, -250), "ui/hand");
}

void showStreak(Object& picture) {
    float x = -240;
    for (const char* mode : {"change", "discount", "unit_price"}) {
        // The exchange uses the old x and then steps it, which puts the icons at -240, 0 and 240,
        // with 30 between neighbours that are 210 wide.
        Object& icon = picture.addChild("example").at(std::exchange(x, x + 240), 170).sized(210, 210);
        ui::image(icon, MiniBarSetup::ReturnSprite(mode));
        ui::image(icon.addChild("tick").at(0, -150).sized(90, 90), "ui/right");
    }
    ui::label(picture.addChild("example streak").at(0, -95).sized(600, 110), "STREAK  x3",
              ui::outlined(76, theme::gold));
    addTimeBar(picture.addChild("example time").at(0, -240).sized(620, 100)).show(0.7f);
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Listen to the question, and read the prices on the card.", showCard},
            {"Work it out and tap the right answer. You have one try for each card.", showAnswers},
            {"Get enough right before time runs out. Right answers in a row earn a bonus!", showStreak}};
}

} // namespace tolvan::purchasing
