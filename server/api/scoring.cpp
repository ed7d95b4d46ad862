#include "server/api/scoring.h"

#include "server/storage/schema.h"

#include <algorithm>
#include <cmath>

namespace tolvan::server {
namespace {

constexpr double highestScore = 100'000'000;
constexpr double longestPlay = 24 * 60 * 60;

int bounded(double value, double most) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, 0.0, most));
}

double sum(const Json& marks, std::initializer_list<std::string_view> kinds) {
    double total = 0;
    for (std::string_view kind : kinds)
        total += marks[kind].number();
    return total;
}

double perfectSections(const Json& upload) {
    return std::ranges::count_if(upload["sections"].items(), [](const Json& section) {
        return std::ranges::all_of(section["items"].items(), [](const Json& item) {
            return item["option_attempt_data"]["passed"].boolean().value_or(false);
        });
    });
}

std::size_t bullseyes(const Json& upload) {
    return std::ranges::count_if(upload["sections"].items(), [](const Json& section) {
        return section["section_attempt_data"]["marks"]["actual_answer"].number() > 0;
    });
}

/// The score that the child saw on the end page. The end page adds every bonus of the level's rules,
/// but some games upload a bonus under another mark, or leave it out.
double scoreOf(const Json& upload, const Level& level) {
    const Json& marks = upload["game_attempt_data"]["marks"];
    const std::string& game = level.game.slug;
    // In every other game "minimum_steps" counts errors.
    if (game == "zididubox")
        return sum(marks, {"alone_box", "minimum_steps", "minimum_cards"});
    // Refinement's "normal" already holds its speedy points.
    if (game == "refinement")
        return sum(marks, {"normal", "remaining_lives"});
    double score = sum(marks, {"normal", "speedy", "complete_set", "actual_answer", "consistency",
                               "remaining_time", "remaining_lives"});
    // Conversion leaves its complete-set bonus out of the marks.
    if (game == "conversion" && marks["complete_set"].number() == 0)
        score += std::trunc(perfectSections(upload) * level.rules()["marks"]["completed_set"].number());
    // Estimation's score holds the bullseye marks, and its end page adds them once more as a bonus.
    if (game == "estimation")
        score += std::trunc(level.rules()["marks"]["actual_answer"].number() * bullseyes(upload));
    return score;
}

int starsFor(int score, const Level& level) {
    const Json& thresholds = level.rules()["end_screen"]["star_thresholds"];
    return score >= thresholds["three_star"].number() ? 3 : score >= thresholds["two_star"].number() ? 2 : 1;
}

/// The card algebra game awards no stars for a whole level; agility and division upload stars of their
/// own reckoning, not those of the end page.
bool uploadsTheEndPagesStars(const Level& level) {
    const std::string& game = level.game.slug;
    return game != "agility" && game != "division";
}

} // namespace

Result readResult(const Json& upload, const Level& level) {
    const Json& attempt = upload["game_attempt_data"];
    Result result{.levelId = level.id,
                  .passed = attempt["passed"].boolean().value_or(false),
                  .score = bounded(scoreOf(upload, level), highestScore),
                  .seconds = bounded(attempt["time_spent"].number(), longestPlay)};
    if (result.passed) {
        const int awarded = uploadsTheEndPagesStars(level) ? bounded(attempt["star_count"].number(), 3) : 0;
        result.stars = awarded > 0 ? awarded : starsFor(result.score, level);
    }
    return result;
}

void rescoreEarlierResults(Database& database, const Curriculum& curriculum) {
    constexpr int scoredAsShown = 2;
    constexpr long long rowsATurn = 1000;
    if (dataVersion(database) >= scoredAsShown)
        return;
    Database::Transaction transaction(database);
    for (long long after = 0;;) {
        const auto rows = database.run(
            "SELECT id, level_id, body FROM results WHERE id > ? ORDER BY id LIMIT ?", {after, rowsATurn});
        if (rows.empty())
            break;
        for (const Database::Row& row : rows) {
            const Placement* place = curriculum.findLevel(row.integer(1));
            const Json upload = Json::parse(row.text(2));
            if (place && upload["game_attempt_data"].isObject()) {
                const Result result = readResult(upload, place->level());
                database.run("UPDATE results SET score = ?, stars = ? WHERE id = ?",
                             {result.score, result.stars, row.integer(0)});
            }
        }
        after = rows.back().integer(0);
    }
    rebuildBestScores(database);
    setDataVersion(database, scoredAsShown);
    transaction.commit();
}

} // namespace tolvan::server
