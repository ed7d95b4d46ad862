/*
 * Plays a percentage level to its end by typing each section's answer on the keypad, and registers
 * that player under the game's name. The same waiting and tapping steps serve tests that type
 * wrong or partial answers.
 */
#include "games/percentage/bot.h"

#include "engine/base/format.h"

#include <algorithm>

namespace tolvan::percentage {
namespace {

void win(LevelPlayer& player, const Json& level) {
    int round = 0;
    for (const Json& section : level["question_input"]["sections"].items()) {
        awaitRound(player, ++round);
        std::string keys = section["answer"].string();
        // Slots fill from the right unless the mode is "left", so "45" must then be tapped as 5,
        // 4.
        if (section["mode"].string() != "left")
            std::ranges::reverse(keys);
        tapKeys(player, keys);
        player.playUntil([&] { return player.canPress("submit"); }, "the submit button");
        player.tap(player.find("submit")->rect.centre());
        if (player.ended())
            return;
    }
}

const BotEntry entry("percentage", win);

} // namespace

void awaitRound(LevelPlayer& player, int round) {
    // The slash keeps round 1 from matching "Round 10/".
    const std::string label = format("Round {}/", round);
    player.playUntil([&] { return player.reads(label) && player.canPress("submit"); }, label);
    // The keypad and the card are still sliding in.
    player.wait(round == 1 ? 2 : 1.5f);
}

void tapKeys(LevelPlayer& player, std::string_view characters) {
    for (const char character : characters) {
        player.playUntil([&] { return player.canPress("submit"); }, "the keypad");
        const std::vector<Seen> labels = player.findAll("00");
        // For a character without a key the index equals labels.size(), and at() throws.
        const auto key = std::ranges::find(labels, std::string(1, character), &Seen::text);
        player.tap(labels.at(key - labels.begin()).rect.centre());
        player.wait(0.1f);
    }
}

} // namespace tolvan::percentage
