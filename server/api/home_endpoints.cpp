/*
 * Answers the two calls behind the home screen: the map with the child's levels, and the plain
 * list of chapters and topics. Both need a signed-in user with a known standard. The map loads the
 * child's results once into a Progress and shares it among all the activities; only the ranking is
 * looked up for each level.
 */
#include "server/api/endpoints.h"

#include "engine/base/strings.h"
#include "server/api/activity.h"
#include "server/content/json_tools.h"

namespace tolvan::server::endpoints {
namespace {

// Returns a reference that comes from the curriculum, not from the user, so chapterList may pass a
// temporary User. The Refusal is built by hand because refuse sends only "error", and this answer
// also needs an error_type.
const Standard& standardOf(const User& user, const Curriculum& curriculum) {
    if (const Standard* standard = curriculum.findStandard(user.profile.standardId))
        return *standard;
    throw Refusal{{static_cast<int>(Status::Unprocessable),
                   object({{"error", "Please choose your standard."}, {"error_type", "standard_not_set"}})}};
}

bool isAskedFor(const Topic& topic, const Request& request) {
    const auto asked = request.query.find("topic_id");
    // Without a topic_id every topic is wanted. A value that equals no topic's id matches nothing,
    // which mapChapters then reports as a missing topic.
    return asked == request.query.end() || parseInt(asked->second) == topic.id;
}

Json activity(Call& call, const User& user, const Progress& progress, const Placement& place) {
    return describeActivity(place, progress, call.results.standing(user.id, place.level().id).place);
}

Json mapChapters(Call& call, const User& user, const Progress& progress) {
    Json chapters = Json::array();
    for (const Chapter& chapter : call.curriculum.chapters()) {
        Json activities = Json::array();
        // Chapters are matched by address, which works because placements refer to the
        // curriculum's own chapters; looping over copies above would match none. Activities keep
        // the order of the road.
        for (const Placement& place : call.curriculum.road())
            if (&place.chapter == &chapter && isAskedFor(place.topic, call.request))
                activities.push(activity(call, user, progress, place));
        // A chapter with nothing to show is left out, so a topic_id narrows the map to the chapter
        // of that topic, with only its levels.
        if (activities.size() > 0)
            chapters.push(object({{"sequence_standard", std::to_string(chapter.id)},
                                  {"name", chapter.name},
                                  {"slug", chapter.slug},
                                  {"activities", activities}}));
    }
    if (chapters.size() == 0)
        refuse(Status::NotFound, "There is no such topic.");
    return chapters;
}

} // namespace

Json map(Call& call) {
    const User user = call.signedInUser();
    const Standard& standard = standardOf(user, call.curriculum);
    const Progress progress(call.curriculum, call.results.of(user.id));
    Json suggested = Json::array();
    // Kept in the order Progress gives, since the app follows the list by position. The topic_id
    // filter does not apply here.
    for (const Placement& place : progress.suggestions())
        suggested.push(activity(call, user, progress, place));

    // mapChapters can still refuse while this is being built, so an unknown topic_id costs the
    // whole answer, not just the chapters.
    const Json levelMap = object({
        {"id", user.id},
        {"current_level", object({{"level_id", progress.currentLevel().level().id}, {"jump", false}})},
        {"username", user.username()},
        {"first_name", user.username()},
        {"last_name", user.profile.lastName},
        {"email", user.email},
        {"sex", user.profile.sex},
        {"standard", object({{"id", standard.id},
                             {"name", standard.name},
                             {"slug", standard.slug},
                             {"sequence", std::to_string(standard.id)}})},
        {"suggested_games", suggested},
        {"chapters", mapChapters(call, user, progress)},
    });
    return object({{"level_map", levelMap}});
}

Json chapterList(Call& call) {
    // Serves as the check for a signed-in child with a standard, and gives the title. The chapters
    // themselves are not filtered by standard.
    const Standard& standard = standardOf(call.signedInUser(), call.curriculum);
    Json chapters = Json::array();
    for (const Chapter& chapter : call.curriculum.chapters()) {
        Json topics = Json::array();
        // The sequence is worked out before the push, while the list still lacks this topic, so
        // the first gets "1" and the second "2".
        for (const Topic& topic : chapter.topics)
            topics.push(object({{"id", topic.id},
                                {"name", topic.name},
                                {"slug", topic.slug},
                                {"image_slug", topic.imageSlug},
                                {"sequence", std::to_string(topics.size() + 1)}}));
        chapters.push(object(
            {{"id", chapter.id}, {"name", chapter.name}, {"slug", chapter.slug}, {"topic_list", topics}}));
    }
    return object({{"chapters", chapters}, {"meta", object({{"title", standard.name}})}});
}

} // namespace tolvan::server::endpoints
