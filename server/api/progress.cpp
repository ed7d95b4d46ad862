/*
 * Works out what a child has won, may play and should play next, from the list of results alone.
 * Nothing is cached: record scans the list anew for each level, and the other methods build on it.
 * They rely on the results being in order of time, oldest first, and on a win being worth at least
 * one star.
 */
#include "server/api/progress.h"

#include "server/content/json_tools.h"

#include <algorithm>

namespace tolvan::server {
namespace {

constexpr std::size_t suggestionsADay = 3;

// The count stops at what the card asks for: 7 wins on a card with max_count 5 show as 5. A card
// without a max_count needs 1.
Json cardProgress(const Json& card, int count) {
    const int needed = card["max_count"].integer().value_or(1);
    return object({{"id", card["id"]}, {"current_count", std::min(count, needed)}, {"victory_card", card}});
}

} // namespace

LevelRecord Progress::record(const Level& level) const {
    constexpr int mostSeconds = 1'000'000'000;
    LevelRecord record;
    for (const Result& result : results_) {
        if (result.levelId != level.id)
            continue;
        // Lost games count towards the time but not the scores. Capping after each addition keeps
        // a long history from overflowing an int.
        record.seconds = std::min(record.seconds + result.seconds, mostSeconds);
        if (!result.passed)
            continue;
        record.scores.push_back(result.score);
        record.highest = std::max(record.highest, result.score);
        record.stars = std::max(record.stars, result.stars);
    }
    return record;
}

int Progress::stars(const Topic& topic) const {
    int stars = 0;
    for (const Level& level : topic.levels)
        stars += record(level).stars;
    return stars;
}

bool Progress::isOpen(const Placement& place) const {
    // The level's own win is tested too, so one already won stays open whatever the record of the
    // level before it. The index test comes first and keeps index - 1 from going below zero.
    return place.index == 0 || record(place.level()).won() ||
           record(place.topic.levels.at(place.index - 1)).won();
}

const Placement& Progress::currentLevel() const {
    const std::vector<Placement>& road = curriculum_.road();
    std::size_t latestWin = 0;
    // Later results overwrite earlier ones, so the latest win remains; with no win the search
    // starts at 0. The subtraction needs findLevel to point into the road's own array.
    for (const Result& result : results_)
        if (const Placement* place = curriculum_.findLevel(result.levelId); place && result.passed)
            latestWin = place - road.data();
    // Wraps around the end: on a road of 5 with the latest win at index 3, it tries 3, 4, 0, 1, 2.
    // When all are won, the latest win itself is returned.
    for (std::size_t step = 0; step < road.size(); ++step) {
        const Placement& place = road[(latestWin + step) % road.size()];
        if (!record(place.level()).won())
            return place;
    }
    return road[latestWin];
}

Placement Progress::weakestLevel(const Chapter& chapter, const Topic& topic) const {
    // min_element returns the first of equals, so stars 2, 0, 0 give index 1. The topic must have
    // a level.
    const auto weakest =
        std::ranges::min_element(topic.levels, {}, [&](const Level& level) { return record(level).stars; });
    return {chapter, topic, static_cast<std::size_t>(weakest - topic.levels.begin())};
}

std::vector<Placement> Progress::suggestions() const {
    // A copy without today's results, used for both the win counts and the weakest level. Using
    // the full list for either could change the suggestions after a game.
    Progress thisMorning = *this;
    std::erase_if(thisMorning.results_, [](const Result& result) { return result.today; });

    // Sorted by wins, with equal keys in order of insertion: topics with 2, 0, 0 and 5 wins yield
    // the second, third and first. Ties thus follow the curriculum and the list stays stable.
    std::multimap<std::size_t, Placement> byWins;
    for (const Chapter& chapter : curriculum_.chapters())
        for (const Topic& topic : chapter.topics) {
            std::size_t wins = 0;
            for (const Level& level : topic.levels)
                wins += thisMorning.record(level).scores.size();
            byWins.emplace(wins, thisMorning.weakestLevel(chapter, topic));
        }

    std::vector<Placement> suggested;
    for (const auto& [wins, place] : byWins)
        if (suggested.size() < suggestionsADay)
            suggested.push_back(place);
    return suggested;
}

Json Progress::victoryCards(const Level& level, Moment moment) const {
    const int winToCome = moment == Moment::BeforePlay ? 1 : 0;
    int levelsOfGame = 0;
    int stars = 0;
    for (const Placement& place : curriculum_.road()) {
        // Any win is worth at least one star.
        const int earned =
            std::max(record(place.level()).stars, place.level().id == level.id ? winToCome : 0);
        stars += earned;
        levelsOfGame += earned > 0 && place.level().game.id == level.game.id;
    }
    // Counts every win, repeats on the same level included, whereas levelsOfGame counts each level
    // once.
    const int wins = static_cast<int>(std::ranges::count(results_, true, &Result::passed)) + winToCome;

    Json cards = Json::array();
    cards.push(cardProgress(curriculum_.card(level.game.card), levelsOfGame));
    // The first win has a card of its own; any other count, 0 included, goes to steady_learner.
    cards.push(cardProgress(curriculum_.card(wins == 1 ? "first_steps" : "steady_learner"), wins));
    cards.push(cardProgress(curriculum_.card("star_collector"), stars));
    return cards;
}

} // namespace tolvan::server
