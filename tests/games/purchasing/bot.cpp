/*
 * Plays a purchasing level by tapping the right option of each section until the level ends, with
 * a step that can also answer wrongly.
 */
#include "games/purchasing/bot.h"

#include "engine/base/format.h"

namespace tolvan::purchasing {
namespace {

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items()) {
        answer(player, section);
        if (player.ended())
            return;
    }
}

const BotEntry entry("purchasing", win);

} // namespace

void answer(LevelPlayer& player, const Json& section, bool right) {
    const Json& options = section["options"];
    std::size_t option = 0;
    // An option without a "correct" value counts as wrong. Button labels count from 1, so index 0
    // is "answer 1".
    while (option < options.size() && options[option]["correct"].boolean().value_or(false) != right)
        ++option;
    const std::string button = format("answer {}", option + 1);
    player.playUntil([&] { return player.canPress(button); }, button, 60);
    player.tap(player.find(button)->rect.centre());
    player.step();
}

} // namespace tolvan::purchasing
