/*
 * Answers the two calls around playing a level: its details beforehand, and the storing of a
 * result afterwards with the end-of-game blocks. Both find the level through levelOf and draw on a
 * Progress built from the child's stored results. In levelResult the order matters: the result is
 * stored first, so that ranking, stars and grade already include it.
 */
#include "server/api/endpoints.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/json/mapping.h"
#include "server/api/activity.h"
#include "server/api/scoring.h"
#include "server/content/json_tools.h"

#include <algorithm>

namespace tolvan::server::endpoints {
namespace {

constexpr std::size_t bestScoresShown = 3;
constexpr std::size_t recentScoresShown = 9;
constexpr std::size_t leadersShown = 5;

// A missing id and an id that no level has end in the same 404, so callers can use the reference
// without a check.
const Placement& levelOf(const Curriculum& curriculum, std::optional<int> id) {
    const Placement* place = id ? curriculum.findLevel(*id) : nullptr;
    if (!place)
        refuse(Status::NotFound, "There is no such level.");
    return *place;
}

Json describeScores(const LevelRecord& record, const Json& difficulty) {
    // Sorted as a copy, because record.scores must keep its order from oldest to newest for the
    // recent list below.
    std::vector<int> best = record.scores;
    std::ranges::sort(best, std::greater());
    // The min keeps resize from padding a short list with zeros: scores 40, 90, 70, 60 give 90,
    // 70, 60, while a single score stays alone.
    best.resize(std::min(best.size(), bestScoresShown));
    // The last nine wins, still oldest first: of 12 scores it takes the 4th to the 12th. The min
    // keeps the start inside the list when there are fewer.
    const std::vector<int> recent(record.scores.end() - std::min(record.scores.size(), recentScoresShown),
                                  record.scores.end());
    return object({{"highest", record.highest},
                   {"difficulty", difficulty},
                   {"time_trained", record.seconds},
                   {"wins", static_cast<int>(record.scores.size())},
                   {"top", toJson(best)},
                   {"recent", toJson(recent)}});
}

Json describeRanking(Call& call, int userId, const Level& level) {
    const auto describe = [&](const Standing& standing) {
        return object({{"user_id", standing.userId},
                       {"username", call.accounts.user(standing.userId).username()},
                       {"score_value", standing.score}});
    };
    Json top = Json::array();
    for (const Standing& leader : call.results.leaders(level.id, leadersShown))
        top.push(describe(leader));
    // Looked up apart from the leaders, since the child may rank below the few that are shown.
    const Standing own = call.results.standing(userId, level.id);
    return object(
        {{"top", top}, {"current_user", object({{"ranking", own.place}, {"details", describe(own)}})}});
}

Json describeDifficulty(const Placement& place, const Result& result) {
    const int current = static_cast<int>(place.index) + 1;
    // 1 only for a win with a harder level left in the topic. In a topic of 4, winning index 1
    // gives current 2 and next 3; winning index 3 gives 4 and 4, as does losing there.
    const int hike = result.passed && place.index + 1 < place.topic.levels.size() ? 1 : 0;
    return object({{"header", "Difficulty"},
                   {"current", current},
                   {"next", current + hike},
                   {"hike", hike},
                   {"info", "Each level you win opens a harder one, up to the top of its topic."}});
}

Json describeProficiency(const Topic& topic, const Progress& progress) {
    const std::pair<const char*, const char*> grades[] = {
        {"D", "Beginner"}, {"C", "Learner"}, {"B", "Expert"}, {"A", "Master"}};
    const int stars = progress.stars(topic);
    const int possible = 3 * static_cast<int>(topic.levels.size());
    // Integer division picks one of four grades: with 4 levels, 12 stars are possible, so 7 stars
    // give 21 / 12 = 1, Learner, 8 give 2, Expert, and 12 give 3, Master. It needs a topic with at
    // least one level, and no more than 3 stars a level, or the index would leave the array.
    const auto& [letter, title] = grades[3 * stars / possible];
    return object({{"header", "Proficiency"},
                   {"icon", letter},
                   {"title", title},
                   {"sub_title", format("{} of {} stars", stars, possible)},
                   {"info", format("Your grade grows with your stars in {}. Earn them all to be a Master.",
                                   topic.name)}});
}

} // namespace

Json levelDetails(Call& call) {
    const User user = call.signedInUser();
    // The route has fixed the path at three segments, so at(1) exists: "game/12/level_details"
    // gives "12".
    const Placement& place = levelOf(call.curriculum, parseInt(split(call.request.path, '/').at(1)));
    const Level& level = place.level();
    const Progress progress(call.curriculum, call.results.of(user.id));

    Json details = describeActivity(place, progress, call.results.standing(user.id, level.id).place);
    details.add("score", describeScores(progress.record(level), details["score_small"]["difficulty"]));
    details.add("final_victory_cards", progress.victoryCards(level));
    return object({{"game_level_detail", merged(std::move(details), level.play)}});
}

Json levelResult(Call& call) {
    const User user = call.signedInUser();
    const Json upload = parseBody(call.request);
    // Despite its key, game_id is looked up among the levels and not as the id of a level's game.
    const Placement& place = levelOf(call.curriculum, upload["game_id"].integer());
    const Json& attempt = upload["game_attempt_data"];
    if (!attempt.isObject())
        refuse(Status::Unprocessable, "The result has no game_attempt_data.");

    // Read against the level found above, so the result is judged by that level's content. The
    // receipt below supplies the id and the times of the answer.
    const Result result = readResult(upload, place.level());
    const Results::Receipt receipt = call.results.add(user.id, result, call.request.body);
    // Built after the add. Results fetched earlier would lack this attempt, and the proficiency
    // block would lag one game behind.
    const Progress progress(call.curriculum, call.results.of(user.id));
    const Json gameEnd = object({
        {"id", receipt.id},
        {"start", receipt.start},
        {"finish", receipt.finish},
        {"final_ranking", describeRanking(call, user.id, place.level())},
        {"difficulty_block", describeDifficulty(place, result)},
        {"proficiency_block", describeProficiency(place.topic, progress)},
        {"attempt_score", object({{"time_spent", result.seconds},
                                  {"correct_count", attempt["correct_count"].integer().value_or(0)},
                                  {"displayed", attempt["displayed"].boolean().value_or(false)},
                                  {"passed", result.passed}})},
    });
    return object({{"game_end", gameEnd}});
}

} // namespace tolvan::server::endpoints
