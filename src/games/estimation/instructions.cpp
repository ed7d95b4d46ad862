/*
 * Draws the three pages that explain the game. Each drawing function gets a picture, lays the same
 * example line in it through addExample, and places its own pieces relative to the foot of that
 * line. Heights are multiples of the pitch, so signs and zones stand level with the points they
 * speak of.
 */
#include "games/estimation/number_line_view.h"
#include "games/estimation/palette.h"
#include "games/estimation/scene.h"

namespace tolvan::estimation {
namespace {

constexpr float length = 600;
// Twenty steps of 30 each, which puts the example's answer at 14 * 30 = 420.
constexpr float pitch = length / 20;
constexpr float answerHeight = 14 * pitch;

/// A line from 0 to 20. Returns its foot.
Object& addExample(Object& picture) {
    ui::box(picture.addChild("cloth").sized(780, 740), theme::sky.withAlpha(0.35f));
    // Half the length below the middle, so the line runs from -300 to 300 in the picture.
    Object& foot = picture.addChild("example").at(-220, -length / 2);
    // These gaps give labels at 0, 10 and 20, middle marks at 5 and 15, and small ones between.
    foot.addChild("beads").add<NumberLineView>(length).layOut(
        {.MG = {10, 5, 1}, .display = {{0, "0"}, {10, "10"}, {20, "20"}}});
    return foot;
}

void showQuestion(Object& picture) {
    Object& foot = addExample(picture);
    Object& card = foot.addChild("card").at(330, answerHeight).sized(440, 150);
    ui::card(card, palette::normal);
    ui::label(card, "Where is 14?", ui::colored(ui::heading, theme::white));
    ui::image(foot.addChild("mentor").at(330, 210).sized(220, 220), "characters/zarel_portrait");
}

void showDrag(Object& picture) {
    Object& foot = addExample(picture);
    drawMarker(foot.addChild("example marker").at(0, answerHeight));
    ui::image(foot.addChild("hand").at(232, answerHeight - 120), "ui/hand");
    for (const float y : {40, 130})
        ui::icon(foot.addChild("way").at(220, y), "up", palette::normal);
}

void showGrades(Object& picture) {
    Object& foot = addExample(picture);
    const auto addZone = [&](int points, Color color) {
        // The extra 1 adds half a pitch at either end. Three points make 7 * 30 = 210, which
        // covers points 11 to 17, and one makes 90 for 13 to 15, the same limits as in gradeOf.
        Object& zone = foot.addChild("zone").at(70, answerHeight).sized(50, (2 * points + 1) * pitch);
        ui::box(zone, color, 14);
    };
    // The wide zone is added first, so that the narrow one lies on top of it.
    addZone(3, palette::nice);
    addZone(1, palette::bullseye);

    const auto addKey = [&](int point, const char* sprite, Color tint, const char* word) {
        ui::image(foot.addChild("sign").at(170, point * pitch).sized(72, 72), sprite, tint);
        ui::label(foot.addChild("word").at(400, point * pitch).sized(340, 80), word,
                  ui::aligned(ui::heading, Align::Left));
    };
    // The signs stand at points that earn these grades when the answer is 14: 17 is three off, and
    // 5 is nine off.
    addKey(17, "estimation/dot_nice", palette::nice, "nice");
    addKey(14, "estimation/dot_bullseye", palette::bullseye, "bullseye");
    addKey(5, "ui/wrong", theme::white, "too far");
}

} // namespace

std::vector<InstructionPage> instructions() {
    // The drawing functions are handed over uncalled, so no picture is built here.
    return {{"Zarel asks for a number. Use the labels to work out where it lies.", showQuestion},
            {"Drag the arrow up the line, and let go at that place.", showDrag},
            {"Close is nice, and spot on is a bullseye. Hit enough before time runs out!", showGrades}};
}

} // namespace tolvan::estimation
