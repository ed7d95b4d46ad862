/*
 * Builds the curriculum during construction: the standards and chapters are read first, then each
 * level file is checked and moved into the topic it names, and last the road is laid over the
 * finished chapters. Road entries refer to chapters and topics in place, so nothing may add,
 * remove or reorder those once it is laid. The finders search from the front and hand out pointers
 * into these lists.
 */
#include "server/content/curriculum.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "server/content/json_tools.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace tolvan::server {
namespace {

/// Reads each record of a list, naming the file in any failure.
template <class Read>
auto readList(const std::string& file, Read read) {
    // Stays outside the try block because its own failures already name the file.
    const Json list = readJsonFile(file);
    std::vector<decltype(read(list))> records;
    try {
        for (const Json& record : list.items())
            records.push_back(read(record));
    } catch (const std::exception& error) {
        fail(format("{}: {}", file, error.what()));
    }
    if (records.empty())
        fail(format("{} lists nothing", file));
    return records;
}

Standard readStandard(const Json& json) {
    return {requireInteger(json, "id"), requireText(json, "name"), requireText(json, "slug")};
}

Game readGame(const Json& json) {
    return {requireInteger(json, "id"), requireText(json, "slug"), requireText(json, "name"),
            requireText(json, "card")};
}

Chapter readChapter(const Json& json) {
    Chapter chapter{requireInteger(json, "id"), requireText(json, "slug"), requireText(json, "name"), {}};
    for (const Json& topic : json["topics"].items())
        chapter.topics.push_back({requireInteger(topic, "id"),
                                  requireText(topic, "slug"),
                                  requireText(topic, "name"),
                                  requireText(topic, "image_slug"),
                                  {}});
    return chapter;
}

// A directory walk has no fixed order; the sorted set makes levels load alike on each run, which
// also settles ties in layRoad.
std::set<std::filesystem::path> levelFiles(const std::string& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "/levels"))
        if (entry.path().extension() == ".json")
            files.insert(entry.path());
    return files;
}

} // namespace

Curriculum::Curriculum(const std::string& folder, Media& media)
    : cards_(readJsonFile(resources::path("text/victory_cards.json"))["victory_cards"]),
      standards_(readList(folder + "/standards.json", readStandard)),
      chapters_(readList(folder + "/chapters.json", readChapter)) {
    // Needs the chapters read, with their topics still empty, and must come before layRoad, which
    // drops topics that got no level.
    readLevels(folder, media);
    layRoad();
}

void Curriculum::readLevels(const std::string& folder, Media& media) {
    // Each level keeps its own copy of its game, so this list can be local.
    const std::vector<Game> games = readList(folder + "/games.json", readGame);
    SharedFiles shared(folder);
    // Ids must be unique across all games, since findLevel goes by id alone.
    std::set<int> ids;
    for (const std::filesystem::path& path : levelFiles(folder)) {
        const Json file = readJsonFile(path);
        try {
            // The innermost folder decides: levels/estimation/first.json belongs to the game with
            // the slug "estimation".
            const auto game = std::ranges::find(games, path.parent_path().filename().string(), &Game::slug);
            if (game == games.end())
                fail("its folder is not named after a game");
            Level level = readLevel(file, *game, path.stem(), shared, media);
            if (!ids.insert(level.id).second)
                fail(format("another level has the id {}", level.id));
            topic(level.topic).levels.push_back(std::move(level));
        } catch (const std::exception& error) {
            fail(format("{}: {}", path.string(), error.what()));
        }
    }
}

Topic& Curriculum::topic(const std::string& slug) {
    for (Chapter& chapter : chapters_)
        for (Topic& topic : chapter.topics)
            if (topic.slug == slug)
                return topic;
    fail(format("there is no topic \"{}\"", slug));
}

void Curriculum::layRoad() {
    // Erasing moves the topics and chapters that remain, so it must be finished before the loop
    // below takes references to them.
    for (Chapter& chapter : chapters_)
        std::erase_if(chapter.topics, [](const Topic& topic) { return topic.levels.empty(); });
    std::erase_if(chapters_, [](const Chapter& chapter) { return chapter.topics.empty(); });
    for (Chapter& chapter : chapters_)
        for (Topic& topic : chapter.topics) {
            // Sorted before any index is taken. Levels of equal order keep their path order:
            // orders 2, 1, 2 from files a, b, c play as b, a, c.
            std::ranges::stable_sort(topic.levels, {}, &Level::order);
            for (std::size_t index = 0; index < topic.levels.size(); ++index)
                road_.push_back({chapter, topic, index});
        }
    if (road_.empty())
        fail("the curriculum has no levels");
}

const Standard* Curriculum::findStandard(int id) const {
    const auto found = std::ranges::find(standards_, id, &Standard::id);
    return found == standards_.end() ? nullptr : &*found;
}

// Gives null for an unknown id, so callers must check, unlike card, which throws.
const Placement* Curriculum::findLevel(int id) const {
    const auto found = std::ranges::find(road_, id, [](const Placement& place) { return place.level().id; });
    return found == road_.end() ? nullptr : &*found;
}

const Json& Curriculum::card(std::string_view slug) const {
    for (const Json& card : cards_.items())
        if (card["slug"].string() == slug)
            return card;
    fail(format("there is no victory card \"{}\"", slug));
}

} // namespace tolvan::server
