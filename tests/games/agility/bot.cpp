/*
 * Wins a level by reading the right options from the server's data and tapping them in order, then
 * waiting for the level to end. The tests answer through the same functions.
 */
#include "games/agility/bot.h"

#include "engine/base/format.h"

namespace tolvan::agility {
namespace {

// Stops at the first option marked right, so later marks don't matter.
int rightOption(const Json& section) {
    int option = 0;
    while (section["options"].items().at(option)["correct"].boolean() != true)
        ++option;
    return option;
}

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items())
        answer(player, section["question"].string(), rightOption(section));
    player.playUntil([&] { return player.ended(); }, "the end of the level");
}

// Constructing this object registers the bot under the scene's name before main runs.
const BotEntry entry("agility", win);

} // namespace

void awaitQuestion(LevelPlayer& player, std::string_view question) {
    player.playUntil([&] { return player.textOf("question") == question && player.canPress("option 1"); },
                     question);
    // Taps are ignored for the first half second after the last answer's feedback.
    player.wait(0.6f);
}

void answer(LevelPlayer& player, std::string_view question, int option) {
    awaitQuestion(player, question);
    player.press(format("option {}", option + 1));
}

} // namespace tolvan::agility
