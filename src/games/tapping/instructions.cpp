/*
 * Draws the pictures of the instruction pages from the game's own artwork. Each page pairs a text
 * with a function that fills the picture it is given, water first and the rest on top. The
 * pictures tell one story: the question asks for even numbers, 12 is the right tap and 7 the
 * mistake. A change to the question must therefore keep the two answers fitting.
 */
#include "games/tapping/lagoon.h"
#include "games/tapping/scene.h"

namespace tolvan::tapping {
namespace {

void fillWithWater(Object& picture) {
    ui::box(picture.addChild("water").stretched(), mix(theme::blue, theme::sky, 0.35f), 48);
    ui::box(picture.addChild("sand").spanning(0, 96).pivoted(anchor::bottom), theme::sand, 48);
    for (const float x : {-330, 330})
        ui::image(picture.addChild("weed").at(x, -180).scaled(0.6f), "tapping/weed");
}

// Returns the example so that a caller can hang more on it; such children share its scale of 0.85.
Object& addExample(Object& picture, Vec2 place, const char* look, std::string answer) {
    Object& example = picture.addChild("example").at(place).scaled(0.85f);
    ui::image(example, look);
    addAnswer(example, std::move(answer));
    return example;
}

void showCard(Object& picture) {
    fillWithWater(picture);
    dressAsClam(picture.addChild("clam").at(0, 10).scaled(0.7f), "Tap the even numbers.");
    ui::image(picture.addChild("hand").at(70, -275), "ui/hand");
}

void showRightTap(Object& picture) {
    fillWithWater(picture);
    addExample(picture, {-170, 190}, "tapping/bubble", "7");
    Object& right = addExample(picture, {-80, -110}, "tapping/bubble", "12");
    ui::image(right.addChild("tick").at(-115, 105), "ui/right");
    ui::image(picture.addChild("hand").at(30, -230), "ui/hand");
    ui::image(picture.addChild("fish").at(210, 130).turned(20), "tapping/clownfish");
    for (const Vec2 place : {Vec2{70, 20}, {110, -20}, {350, 250}, {320, 310}})
        ui::image(picture.addChild("droplet").at(place), "tapping/droplet");
}

void showMistake(Object& picture) {
    fillWithWater(picture);
    float x = -120;
    // `std::exchange` hands over the old x and steps it on, which puts the hearts at -120, 0 and
    // 120, the lost one first.
    for (const char* heart : {"ui/heart_empty", "ui/heart", "ui/heart"})
        ui::image(picture.addChild("heart").at(std::exchange(x, x + 120), 290), heart);
    // From left to right this follows `FishDetails::AimateImageController`: the tapped bubble
    // bursts, then sinks as a ring.
    addExample(picture, {-110, 40}, "tapping/burst", "7");
    ui::image(picture.addChild("hand").at(-30, -110), "ui/hand");
    ui::icon(picture.addChild("arrow").at(180, 40), "down");
    ui::image(picture.addChild("ring").at(180, -120).scaled(0.8f), "tapping/ring");
}

} // namespace

std::vector<InstructionPage> instructions() {
    // The functions are handed over uncalled, so nothing is drawn here. Their order follows play:
    // start, right tap, mistake.
    return {
        {"Read the question and its tip. Then tap the shell to start.", showCard},
        {"Tap every right answer to free its fish. Quick taps earn a bonus!", showRightTap},
        {"Tapping a wrong bubble costs a heart. So does letting a right one reach the top.", showMistake}};
}

} // namespace tolvan::tapping
