/*
 * Builds the Json of one level for one child, joining the fixed content of the level with the
 * child's record and the ranking that the caller looked up.
 */
#include "server/api/activity.h"

#include "server/content/json_tools.h"

namespace tolvan::server {

Json describeActivity(const Placement& place, const Progress& progress, int ranking) {
    const Level& level = place.level();
    const LevelRecord record = progress.record(level);
    // Counted from 1 within the topic: index 2 of 5 levels gives current 3 and max 5. levelDetails
    // reads score_small.difficulty back out of this object, so those keys must stay.
    const int step = static_cast<int>(place.index) + 1;
    const Json difficulty = object({{"current", step}, {"max", static_cast<int>(place.topic.levels.size())}});
    return object({
        {"id", level.id},
        {"name", level.title},
        {"slug", level.slug},
        {"title", level.title},
        {"sub_title", level.subTitle},
        {"sequence", std::to_string(step)},
        {"practice_mode", level.mode},
        {"nature_effect", level.weather},
        {"star_count", record.won() ? Json(record.stars) : Json()},
        {"chapter_sequence", std::to_string(place.chapter.id)},
        {"background_area", level.area},
        {"image_url", ""},
        {"enabled", progress.isOpen(place)},
        {"game", object({{"id", level.game.id}, {"name", level.game.name}, {"slug", level.game.slug}})},
        {"score_small",
         object({{"highest", record.highest}, {"difficulty", difficulty}, {"ranking", ranking}})},
    });
}

} // namespace tolvan::server
