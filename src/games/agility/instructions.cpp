/*
 * Draws the three instruction pages from the game's own pieces: the plane with its flickering
 * flame, and answers dressed and marked by the same functions as the real buttons. `instructions`
 * pairs each caption with a function that fills an empty picture object, and `buildScene` hands
 * the list to the frame. All three pictures share one sum, 7 x 8, and the same row of answers.
 */
#include "games/agility/option_buttons.h"
#include "games/agility/plane_figure.h"
#include "games/agility/scene.h"

namespace tolvan::agility {
namespace {

void addPlane(Object& picture, Vec2 place, float degrees, Sprite flame) {
    Object& plane = picture.addChild("plane").at(place).turned(degrees).scaled(0.8f);
    addFlame(plane, std::move(flame));
    ui::image(plane.addChild("hull"), "agility/plane");
}

void addArrows(Object& picture, Vec2 place, std::string_view way, Color color) {
    // One arrow stands 50 units above `place` and the other 50 below it.
    for (const float y : {-50, 50})
        ui::icon(picture.addChild("arrow").at(place.x, place.y + y), way, color);
}

/// Returns the answers 54, 56 and 64.
std::vector<Object*> addAnswers(Object& picture) {
    Object& storm = picture.addChild("storm").at(0, -190).sized(800, 144);
    ui::box(picture.addChild("depths").anchored(anchor::bottom).at(0, 85).sized(800, 170),
            Color::hex(0x362E63), 48);
    storm.add<Image>("agility/storm");
    Object& row = picture.addChild("answers").at(0, -292);
    float x = -250;
    // `std::exchange` hands over the old x and steps it on, so the buttons stand at -250, 0 and
    // 250. At a width of 226 that leaves 24 units between them.
    for (const char* answer : {"54", "56", "64"})
        dressOption(row.addChild("example").at(std::exchange(x, x + 250), 0).sized(226, 120), answer);
    return row.children();
}

void showFall(Object& picture) {
    Object& card = picture.addChild("card").at(0, 290).sized(560, 120);
    ui::card(card, theme::paper);
    ui::label(card, R"(What is 7 \times 8?)", ui::maths(56));
    addPlane(picture, {-30, 80}, -6, "agility/flame");
    addArrows(picture, {190, 50}, "down", theme::blue);
    addAnswers(picture);
}

void showClimb(Object& picture) {
    ui::image(picture.addChild("cloud").at(-250, 40).scaled(0.5f), "agility/cloud");
    addPlane(picture, {0, 250}, 0, "agility/flame_boost");
    addArrows(picture, {220, 200}, "up", theme::green);
    // Index 1 is 56, the right answer to the sum on the first page.
    markOption(*addAnswers(picture).at(1), true);
    ui::image(picture.addChild("hand").at(-70, -340).turned(-35).scaled(0.6f), "ui/hand");
}

void showMiss(Object& picture) {
    float x = -130;
    // The empty heart comes first, so the row reads as one life lost out of three.
    for (const char* heart : {"ui/heart_empty", "ui/heart", "ui/heart"})
        ui::image(picture.addChild("heart").at(std::exchange(x, x + 130), 280).sized(110, 110), heart);
    for (const Vec2 place : {Vec2{-110, 130}, {-50, 70}})
        ui::image(picture.addChild("smoke").at(place).scaled(0.8f), "ui/puff",
                  mix(theme::softInk, theme::white, 0.3f));
    addPlane(picture, {20, -60}, -24, {});
    // Index 2 is 64, so this page marks a wrong answer.
    markOption(*addAnswers(picture).at(2), false);
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Your plane sinks while you think. Answer before it reaches the storm!", showFall},
            {"Tap the right answer to fire the rocket. Quick answers earn extra points.", showClimb},
            {"A wrong answer or a dip into the storm costs a heart. Keep at least one to land safely.",
             showMiss}};
}

} // namespace tolvan::agility
