/*
 * Stores plays and ranks children by their best wins. `add` writes each play to `results` and
 * carries a win over to `best_scores`, the one table that `leaders` and `standing` read. Both rank
 * by score and then by the lower result id, and they must keep the same order for their places to
 * agree.
 */
#include "server/storage/results.h"

namespace tolvan::server {

Results::Receipt Results::add(int userId, const Result& result, const std::string& body) {
    // The start is worked out from the finish: 90 seconds finished at 10:05:00 began at 10:03:30.
    // `today` is not stored, as `of` derives it on reading.
    const auto rows = database_.run(
        "INSERT INTO results (user_id, level_id, passed, score, stars, seconds, body) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id, datetime(finished_at, -seconds || ' seconds'), "
        "finished_at",
        {userId, result.levelId, result.passed ? 1 : 0, result.score, result.stars, result.seconds, body});
    const Database::Row& row = rows.at(0);
    if (result.passed)
        // Of two equal scores the earlier one stands.
        database_.run("INSERT INTO best_scores (level_id, user_id, score, result_id) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT DO UPDATE SET score = excluded.score, result_id = excluded.result_id "
                      "WHERE excluded.score > best_scores.score",
                      {result.levelId, userId, result.score, row.integer(0)});
    return {row.integer(0), row.text(1), row.text(2)};
}

std::vector<Result> Results::of(int userId) {
    std::vector<Result> results;
    for (const auto& row : database_.run("SELECT level_id, passed, score, stars, seconds, "
                                         "date(finished_at, 'localtime') = date('now', 'localtime') "
                                         "FROM results WHERE user_id = ? ORDER BY id",
                                         {userId}))
        results.push_back({row.integer(0), row.integer(1) != 0, row.integer(2), row.integer(3),
                           row.integer(4), row.integer(5) != 0});
    return results;
}

std::vector<Standing> Results::leaders(int levelId, std::size_t count) {
    std::vector<Standing> leaders;
    // The rows come in order, so a place is the number of leaders already gathered plus one. Equal
    // scores get different places.
    for (const auto& row : database_.run("SELECT user_id, score FROM best_scores WHERE level_id = ? "
                                         "ORDER BY score DESC, result_id LIMIT ?",
                                         {levelId, static_cast<long long>(count)}))
        leaders.push_back({row.integer(0), row.integer(1), static_cast<int>(leaders.size()) + 1});
    return leaders;
}

Standing Results::standing(int userId, int levelId) {
    const auto own = database_.first(
        "SELECT score, result_id FROM best_scores WHERE level_id = ? AND user_id = ?", {levelId, userId});
    if (!own)
        return {userId, 0, 0};
    const int score = own->integer(0);
    // Counts those ahead: with 90 (result 4), 80 (result 5) and the child's own 80 (result 9), one
    // is higher and one is earlier, which gives 1 + 1 + 1 = place 3.
    const auto ahead = database_.first(
        "SELECT (SELECT count(*) FROM best_scores WHERE level_id = ?1 AND score > ?2) + "
        "(SELECT count(*) FROM best_scores WHERE level_id = ?1 AND score = ?2 AND result_id < ?3)",
        {levelId, score, own->integer(1)});
    return {userId, score, ahead.value().integer(0) + 1};
}

} // namespace tolvan::server
