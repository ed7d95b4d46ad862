/*
 * Builds and merges JSON and reads authored files strictly. The checks on a record throw at the
 * first problem with a message about the key, and their callers add the file or place to it.
 */
#include "server/content/json_tools.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"

#include <algorithm>

namespace tolvan::server {

Json object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json json = Json::object();
    for (const auto& [key, value] : members)
        json.add(key, value);
    return json;
}

// Only objects are merged member by member; a list, number or null in `changes` replaces what
// stood there. {"a": {"b": 1, "c": 2}} changed by {"a": {"c": 3}} gives {"a": {"b": 1, "c": 3}}.
Json merged(Json base, const Json& changes) {
    if (!base.isObject() || !changes.isObject())
        return changes;
    for (const std::string& key : changes.keys())
        base.add(key, merged(base[key], changes[key]));
    return base;
}

Json readJsonFile(const std::string& file) {
    const auto text = resources::readFile(file);
    if (!text)
        fail(format("cannot read {}", file));
    Json json = Json::parse(*text);
    // Null stands for a failed parse, so a file that holds just `null` is refused too.
    if (json.isNull())
        fail(format("{} is not valid JSON", file));
    return json;
}

std::string requireText(const Json& record, std::string_view key) {
    std::string text = record[key].string();
    // An empty text counts as missing.
    if (text.empty())
        fail(format("\"{}\" must be a text", key));
    return text;
}

int requireInteger(const Json& record, std::string_view key) {
    const auto value = record[key].integer();
    if (!value)
        fail(format("\"{}\" must be a whole number", key));
    return *value;
}

std::string requireOneOf(const Json& record, std::string_view key,
                         std::initializer_list<std::string_view> words) {
    std::string word = record[key].string();
    if (std::ranges::find(words, word) != words.end())
        return word;
    // Each choice brings its own leading space, hence none after "one of" below.
    std::string choices;
    for (std::string_view choice : words)
        choices += format(" \"{}\"", choice);
    fail(format("\"{}\" must be one of{}", key, choices));
}

void allowOnly(const Json& record, std::initializer_list<std::string_view> keys) {
    for (const std::string& key : record.keys())
        if (std::ranges::find(keys, key) == keys.end())
            fail(format("unknown key \"{}\"", key));
}

} // namespace tolvan::server
