/*
 * Wins by opening each section's card and tapping its right bubbles in the order of the options,
 * while wrong ones are left alone. The card and bubble helpers also serve the tests.
 */
#include "games/tapping/bot.h"

namespace tolvan::tapping {
namespace {

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items()) {
        openCard(player);
        for (std::size_t option = 0; option < section["options"].size(); ++option)
            if (section["options"][option]["correct"].boolean() == true)
                tapBubble(player, option);
    }
    player.playUntil([&] { return player.ended(); }, "the last bubble to go");
}

const BotEntry entry("tapping", win);

} // namespace

void openCard(LevelPlayer& player) {
    player.playUntil([&] { return player.canPress("card/play"); }, "a question card");
    player.press("card/play");
}

std::string bubble(std::size_t option) {
    return "bubools" + std::to_string(option);
}

void tapBubble(LevelPlayer& player, std::size_t option) {
    std::optional<Seen> seen;
    // Each look refreshes the place, so the tap goes where the bubble is now. A bubble cut off by
    // an edge is lower than wide: at 200 wide, more than 196 of its height must show.
    const auto inView = [&] {
        seen = player.find(bubble(option));
        return seen && seen->pressable && seen->rect.height() > 0.98f * seen->rect.width();
    };
    // A hint that opens meanwhile takes the tap.
    do {
        player.playUntil(inView, bubble(option), 60);
        player.tap(seen->rect.centre());
    } while (!player.ended() && player.sees(bubble(option) + "/film"));
}

} // namespace tolvan::tapping
