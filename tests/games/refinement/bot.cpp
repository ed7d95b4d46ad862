/*
 * Plays a level of this game to its win: it starts each section's row with one press, then answers
 * the blocks in order as they open by themselves.
 */
#include "engine/base/format.h"
#include "games/bots.h"

namespace tolvan::refinement {
namespace {

void answerRight(LevelPlayer& player, const Json& options) {
    std::size_t right = 0;
    // The block must have a right option, or the search runs past the end.
    while (!options.items().at(right)["correct"].boolean().value_or(false))
        ++right;
    const std::string button = format("answer {}", right + 1);
    player.playUntil([&] { return player.canPress(button); }, button);
    player.press(button);
}

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items()) {
        player.press("block 1");
        for (const Json& block : section["blocks"].items())
            answerRight(player, block["options"]);
    }
    player.playUntil([&] { return player.ended(); }, "the win");
}

const BotEntry entry("refinement", win);

} // namespace
} // namespace tolvan::refinement
