/*
 * Plays division levels by searching for the block counts that build each answer and tapping them
 * onto the stands. The level's win routine solves a question, stacks the blocks, presses check and
 * stops as soon as the level ends. The search relies on the game's own calculateAnswer, so it
 * follows the same rules as play does.
 */
#include "games/division/bot.h"

#include "games/division/stack.h"

#include <algorithm>

namespace tolvan::division {
namespace {

/// Tries every way of dealing `blocks` out to the piles from `first` on.
bool deal(const QuestionModle& question, std::vector<Pile>& piles, std::size_t first, int blocks) {
    if (first == piles.size()) {
        // Blocks left over mean a smaller total, which solve has already tried.
        if (blocks > 0)
            return false;
        const std::optional<BuiltAnswer> built =
            DivisionAnswerCalculator::calculateAnswer(question.mode, piles);
        return built && built->text == question.answer;
    }
    // The counter is the pile's own block count, so on success the piles hold the solution for the
    // caller to read. Entering the loop resets the count, so nothing remains from an earlier
    // attempt.
    for (int& own = piles[first].blocks = 0; own <= std::min(blocks, Stack::mostBlocks); ++own)
        if (deal(question, piles, first + 1, blocks - own))
            return true;
    return false;
}

void win(LevelPlayer& player, const Json& level) {
    for (const Json& question : level["question_input"]["sections"].items()) {
        stack(player, solve(question));
        player.press("check");
        if (player.ended())
            return;
    }
}

const BotEntry entry("division", win);

} // namespace

std::vector<Seen> awaitStacks(LevelPlayer& player) {
    player.playUntil([&] { return player.canPress("stack"); }, "the stacks");
    player.wait(0.4f);
    player.closeHelp();
    std::vector<Seen> stands = player.findAll("stack");
    // Counts are matched to stands by position, so the order must be left to right.
    std::ranges::sort(stands, {}, [](const Seen& stand) { return stand.rect.min.x; });
    return stands;
}

void stack(LevelPlayer& player, const std::vector<int>& blocks) {
    const std::vector<Seen> stands = awaitStacks(player);
    for (std::size_t index = 0; index < blocks.size(); ++index)
        for (int block = 0; block < blocks[index]; ++block)
            player.tap(stands.at(index).rect.centre());
}

std::vector<int> solve(const Json& document) {
    const auto question = fromJson<QuestionModle>(document);
    std::vector<Pile> piles;
    for (const OptionModle& option : question.options)
        piles.push_back({option});
    // Totals rise from 1, so the first hit uses the fewest blocks. An answer that needs no blocks
    // at all is not found.
    for (int total = 1; total <= Stack::mostBlocks * std::ssize(piles); ++total) {
        if (deal(question, piles, 0, total)) {
            std::vector<int> blocks;
            for (const Pile& pile : piles)
                blocks.push_back(pile.blocks);
            return blocks;
        }
    }
    fail("no blocks build " + question.answer);
}

} // namespace tolvan::division
