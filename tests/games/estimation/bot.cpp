/*
 * Answers number lines by dragging the marker beside the cord and letting go at a chosen place.
 * The win routine takes each section's right index from the level data and stops once the level
 * has ended. Places are counted in points and turned into pixels from the cord's rectangle and the
 * index of the last label.
 */
#include "games/estimation/bot.h"

namespace tolvan::estimation {
namespace {

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items()) {
        answerAt(player, section, static_cast<float>(section["number_line"]["answer"]["index"].number()));
        if (player.ended())
            return;
    }
}

const BotEntry entry("estimation", win);

} // namespace

Vec2 besidePoint(const LevelPlayer& player, const Json& section, float place) {
    const Rect cord = player.find("line/cord").value().rect;
    const auto top = static_cast<float>(section["number_line"]["display"].items().back()["index"].number());
    // Y grows downwards, so place 0 is the cord's lower end. With a top of 40, place 10 lies a
    // quarter of the height above it.
    return {cord.max.x + cord.height() / 5, cord.max.y - cord.height() * place / top};
}

void answerAt(LevelPlayer& player, const Json& section, float place) {
    const std::string question = section["question"].string();
    player.playUntil([&] { return player.textOf("question") == question; }, question);
    // The marker does not move until the line is ready and any hint has been read.
    const auto graded = [&] {
        // Starting two points below the line gives even an answer at 0 some way to travel.
        player.drag(besidePoint(player, section, -2), besidePoint(player, section, place), 0.5f);
        player.wait(0.5f);
        return !player.sees("question card") || player.ended();
    };
    for (int tries = 0; !graded(); ++tries) {
        // The eleventh failed drag gives up, so a line that never accepts an answer cannot loop
        // forever.
        if (tries == 10)
            fail("the marker does not answer " + question);
        player.closeHelp();
    }
}

} // namespace tolvan::estimation
