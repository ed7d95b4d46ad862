#include "server/storage/results.h"

namespace tolvan::server {

Results::Receipt Results::add(int userId, const Result& result, const std::string& body) {
    const auto rows = database_.run(
        "INSERT INTO results (user_id, level_id, passed, score, stars, seconds, body) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id, datetime(finished_at, -seconds || ' seconds'), "
        "finished_at",
        {userId, result.levelId, result.passed ? 1 : 0, result.score, result.stars, result.seconds, body});
    const Database::Row& row = rows.at(0);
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

std::vector<Standing> Results::standings(int levelId) {
    std::vector<Standing> standings;
    for (const auto& row :
         database_.run("SELECT user_id, score FROM (SELECT id, user_id, score, "
                       "row_number() OVER (PARTITION BY user_id ORDER BY score DESC, id) AS place "
                       "FROM results WHERE level_id = ? AND passed) WHERE place = 1 ORDER BY score DESC, id",
                       {levelId}))
        standings.push_back({row.integer(0), row.integer(1)});
    return standings;
}

} // namespace tolvan::server
