/*
 * Checks one parsed level file and turns it into a Level. readLevel refuses unknown keys, reads
 * the plain fields, then fills `play` with the benefits, narrated content, resolved score rules
 * and expanded dialogues. On the way it registers voices and pictures with Media and may load more
 * shared files. A failure is thrown, so no partly read level is returned.
 */
#include "server/content/level.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "server/content/dialogue.h"
#include "server/content/json_tools.h"
#include "server/content/narration.h"

namespace tolvan::server {
namespace {

// Catches a misspelt rule at any depth: a change may only name members that the base has, since
// merged would quietly add a new one.
void requireKnownRules(const Json& changes, const Json& base) {
    for (const std::string& key : changes.keys()) {
        if (!base.has(key))
            fail(format("unknown score rule \"{}\"", key));
        requireKnownRules(changes[key], base[key]);
    }
}

/// Rules are a name, or changes to the rules named by "base". All of them end in "standard".
Json resolveRules(const Json& rules, SharedFiles& shared, int depth = 0) {
    constexpr int longestChain = 8;
    // Each name or "base" followed adds one, so depths 0 to 8 pass and 9 fails. Without the limit,
    // two rules based on each other would recurse for ever.
    if (depth > longestChain)
        fail("score rules are based on each other in a circle");
    // Ends the chain: "standard" is returned as it stands, without looking for a base in it. An
    // object without a "base" gets here with null.
    if (rules.isNull() || rules.string() == "standard")
        return shared.get("rules", "standard");
    if (rules.isString())
        return resolveRules(shared.get("rules", rules.string()), shared, depth + 1);
    if (!rules.isObject())
        fail("\"rules\" must be a name or an object");

    const Json base = resolveRules(rules["base"], shared, depth + 1);
    // "base" is a link, not a rule; left in, it would be checked and merged as one.
    Json changes = rules;
    changes.remove("base");
    requireKnownRules(changes, base);
    return merged(base, changes);
}

Json readContent(const Json& file, int levelId, Media& media) {
    Json content = file["question_input"];
    if (!content.isObject())
        fail("\"question_input\" must be an object");
    // Some games upload their result under the content's id.
    content.add("id", levelId);
    narrate(content, media);
    return content;
}

void addDialogues(Level& level, const Json& file, SharedFiles& shared, Media& media) {
    const std::pair<const char*, Json> moments[] = {
        {"intro", Json::array()}, {"success", "well_done"}, {"fail", "try_again"}};
    for (const auto& [moment, usual] : moments) {
        // A moment without its key falls back to the usual script: an empty one for the intro, a
        // shared dialogue for the others.
        const Json& lines = file.has(moment) ? file[moment] : usual;
        try {
            level.play.add(format("{}_character_discussion", moment),
                           expandDialogue(lines, moment, level.id, shared, media));
        } catch (const std::exception& error) {
            // The caller of readLevel puts the path in front, so an author sees the file, the
            // moment and the reason.
            fail(format("in \"{}\": {}", moment, error.what()));
        }
    }
}

} // namespace

Level readLevel(const Json& file, const Game& game, const std::string& name, SharedFiles& shared,
                Media& media) {
    allowOnly(file, {"id", "topic", "order", "title", "sub_title", "practice_mode", "background_area",
                     "nature_effect", "benefits", "rules", "intro", "success", "fail", "question_input"});
    Level level{
        .id = requireInteger(file, "id"),
        .game = game,
        .slug = format("{}_{}", game.slug, name),
        .topic = requireText(file, "topic"),
        .order = requireInteger(file, "order"),
        .title = requireText(file, "title"),
        .subTitle = requireText(file, "sub_title"),
        .mode = requireOneOf(file, "practice_mode", {"introduction", "learning", "practice"}),
        .area = requireOneOf(file, "background_area",
                             {"green_forest", "coniferous", "desert", "jungle", "crystal", "swamp",
                              "bamboo_forest", "thundra"}),
        .weather = requireOneOf(file, "nature_effect",
                                {"none", "rain", "lightning", "mist", "snow", "leaves", "fire"}),
        .play = Json::object(),
    };
    if (!file["benefits"].isArray())
        fail("\"benefits\" must be a list of texts");
    level.play.add("benefits", file["benefits"]);
    level.play.add("question_input", readContent(file, level.id, media));
    level.play.add("score_algo", resolveRules(file["rules"], shared));
    addDialogues(level, file, shared, media);
    return level;
}

} // namespace tolvan::server
