/*
 * Turns the parsed answer to "map" into a HomePageModal, or into nothing. Small helpers fetch one
 * value each and throw Unreadable when it is missing or of the wrong kind, and the read functions
 * nest as the document does: model, chapters, activities, scores. The throw leaves all of them at
 * once and is caught in readHomeDocument, so no half-filled model reaches a caller. Reading::Map
 * adds the keys that only the level map needs.
 */
#include "home/home_document.h"

#include "engine/base/log.h"

namespace tolvan {
namespace {

using Key = HomePageModal;

// Carries the key that stopped the reading out to the log. It holds the bare pointer, so a key
// must outlive the unwinding; string constants do.
struct Unreadable {
    const char* key;
};

const Json& member(const Json& object, const char* key) {
    // Asking first tells a missing key from one whose value is null: null passes here, and the
    // caller decides what it means.
    if (!object.has(key))
        throw Unreadable{key};
    return object[key];
}

// Also checks the kind of the value, so a null where a number or a list is expected stops the
// reading.
const Json& member(const Json& object, const char* key, bool (Json::*isOfKind)() const) {
    if (!(object[key].*isOfKind)())
        throw Unreadable{key};
    return object[key];
}

template <class T>
T required(std::optional<T> value, const char* key) {
    if (!value)
        throw Unreadable{key};
    return *value;
}

/// Names and titles are shown, so their escapes are decoded. Anything but a string reads as printed,
/// which makes null "null".
std::string text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.isString() ? value.string() : value.text();
}

// Two checks are made: the value must be a number, and that number must convert to an int. A
// failure of either names the same key.
int integer(const Json& object, const char* key) {
    return required(member(object, key, &Json::isNumber).integer(), key);
}

const std::vector<Json>& list(const Json& object, const char* key) {
    return member(object, key, &Json::isArray).items();
}

Score_small readScore(const Json& json) {
    const Json& difficulty = member(json, Key::DIFFICULTY);
    return {.highest = integer(json, Key::HIGHEST),
            .difficulty = {integer(difficulty, Key::CURRENT), integer(difficulty, Key::MAX)},
            .ranking = static_cast<float>(member(json, Key::RANKING, &Json::isNumber).number())};
}

// Reads what suggested games and chapter activities have in common; readActivity starts from it
// and adds the rest.
Games readSuggestion(const Json& json) {
    Games level;
    level.id = integer(json, Key::ID);
    level.name = text(json, Key::NAME);
    level.slug = text(json, Key::SLUG);
    level.title = text(json, Key::TITLE);
    level.sub_title = text(json, Key::SUB_TITLE);
    level.sequence = text(json, Key::SEQUENCE);
    level.image_url = text(json, Key::IMAGE_URL);
    level.enabled = required(json[Key::ENABLED].boolean(), Key::ENABLED);
    const Json& game = member(json, Key::GAME);
    level.game.id = integer(game, Key::ID);
    level.game.name = text(game, Key::NAME);
    level.game.slug = text(game, Key::SLUG);
    level.score_small = readScore(member(json, Key::SCORE_SMALL));
    return level;
}

Games readActivity(const Json& json, Reading reading) {
    Games level = readSuggestion(json);
    level.practice_mode = text(json, Key::PRACTICE_MODE);
    level.nature_effect = text(json, Key::NATURAL_EFFECT);
    if (reading == Reading::Map) {
        level.background_area = text(json, Key::BACKGROUND_AREA);
        // The key must be there, but its value may be null, and star_count then stays 0.
        if (!member(json, Key::STARCOUNT).isNull())
            level.star_count = integer(json, Key::STARCOUNT);
    }
    return level;
}

Chapters readChapter(const Json& json, Reading reading) {
    Chapters chapter;
    chapter.sequence_standard = text(json, Key::SEQUENCE_STANDARD);
    chapter.name = text(json, Key::NAME);
    chapter.slug = text(json, Key::SLUG);
    for (const Json& activity : list(json, Key::ACTIVITIES))
        chapter.activities.push_back(readActivity(activity, reading));
    return chapter;
}

// In Home reading, current_level and username keep their defaults and their keys are not asked
// for, so a document without them still reads.
HomePageModal readModel(const Json& json, Reading reading) {
    HomePageModal model;
    model.id = integer(json, Key::ID);
    if (reading == Reading::Map) {
        const Json& current = member(json, Key::CURRENTLEVEL);
        model.current_level.level_id = integer(current, "level_id");
        // The optional can be dereferenced unchecked, since member() has already made sure of a
        // boolean.
        model.current_level.jump = *member(current, "jump", &Json::isBoolean).boolean();
        model.username = text(json, Key::USERNAME);
    }
    model.first_name = text(json, Key::FIRSTNAME);
    model.last_name = text(json, Key::LASTNAME);
    model.email = text(json, Key::EMAIL);
    model.gender = text(json, Key::SEX);
    const Json& standard = member(json, Key::STANDARD);
    model.standard.id = integer(standard, Key::ID);
    model.standard.name = text(standard, Key::NAME);
    model.standard.slug = text(standard, Key::SLUG);
    model.standard.sequence = text(standard, Key::SEQUENCE);
    for (const Json& suggestion : list(json, Key::SUGGESTED_GAME))
        model.suggested_games.push_back(readSuggestion(suggestion));
    for (const Json& chapter : list(json, Key::CHAPTERS))
        model.chapters.push_back(readChapter(chapter, reading));
    return model;
}

} // namespace

// The first unreadable key ends the reading, so one bad level deep in a chapter rejects the whole
// document and the log names just that key.
std::optional<HomePageModal> readHomeDocument(const Json& document, Reading reading) {
    try {
        return readModel(member(document, Key::HOMEPAGE), reading);
    } catch (const Unreadable& error) {
        log::warning("The home document has no readable \"{}\"", error.key);
        return std::nullopt;
    }
}

} // namespace tolvan
