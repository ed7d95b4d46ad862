#include "server/api/scoring.h"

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

/// The score that the child saw on the end page.
double scoreOf(const Json& upload, const Level& level) {
    const Json& marks = upload["game_attempt_data"]["marks"];
    // In every other game "minimum_steps" counts errors.
    if (level.game.slug == "zididubox")
        return sum(marks, {"alone_box", "minimum_steps", "minimum_cards"});
    double score = sum(marks, {"normal", "speedy", "complete_set", "actual_answer", "consistency",
                               "remaining_time", "remaining_lives"});
    // Conversion leaves its complete-set bonus out of the marks.
    if (level.game.slug == "conversion" && marks["complete_set"].number() == 0)
        score += perfectSections(upload) * level.rules()["marks"]["completed_set"].number();
    return score;
}

int starsFor(int score, const Level& level) {
    const Json& thresholds = level.rules()["end_screen"]["star_thresholds"];
    return score >= thresholds["three_star"].number() ? 3 : score >= thresholds["two_star"].number() ? 2 : 1;
}

} // namespace

Result readResult(const Json& upload, const Level& level) {
    const Json& attempt = upload["game_attempt_data"];
    Result result{.levelId = level.id,
                  .passed = attempt["passed"].boolean().value_or(false),
                  .score = bounded(scoreOf(upload, level), highestScore),
                  .seconds = bounded(attempt["time_spent"].number(), longestPlay)};
    if (result.passed) {
        // The card algebra game awards no stars for a whole level.
        const int awarded = bounded(attempt["star_count"].number(), 3);
        result.stars = awarded > 0 ? awarded : starsFor(result.score, level);
    }
    return result;
}

} // namespace tolvan::server
