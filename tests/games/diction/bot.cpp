/*
 * Judges the sentences in turn until the level ends, starting again with the first when the list
 * runs out. Each tap waits until a judgement can be given.
 */
#include "games/diction/bot.h"

namespace tolvan::diction {
namespace {

void win(LevelPlayer& player, const Json& level) {
    // A sentence without an answer does not equal true and is judged to be in error.
    const Json& sentences = level["question_input"]["sections"];
    for (std::size_t turn = 0; !player.ended(); ++turn)
        judge(player, sentences[turn % sentences.size()]["answer"].boolean() == true);
}

const BotEntry entry("diction", win);

} // namespace

void awaitSentence(LevelPlayer& player) {
    player.waitUntil([&] { return player.canPress("buttons/valid"); }, "a sentence to judge");
}

void judge(LevelPlayer& player, bool valid, float seconds) {
    awaitSentence(player);
    player.wait(seconds);
    player.tap(player.waitFor(valid ? "buttons/valid" : "buttons/error").rect.centre());
}

} // namespace tolvan::diction
