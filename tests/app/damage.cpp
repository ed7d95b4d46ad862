/*
 * Lists the ways to damage a JSON document and picks a repeatable sample of them. collect() walks
 * the document and hands add() a path and a change for each damage; nothing is altered until a
 * damage's text() is called, which edits a fresh copy and prints it.
 */
#include "app/damage.h"

#include "app/monkey.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "games/game_test.h"

namespace tolvan {
namespace {

using Document = std::shared_ptr<const Json>;

/// Adds the damage of changing the value at a path. The document stands under the key "root".
void add(std::vector<Damage>& damages, const Document& document, const std::string& path,
         std::string_view what, std::function<void(Json&)> change) {
    // The capture by value shares the document and copies the path, so a damage outlives the walk
    // that made it.
    damages.push_back({format("{}: {}", path, what), [=] {
                           Json copy = *document;
                           change(at(copy, path));
                           return copy["root"].print();
                       }});
}

std::vector<const char*> strangeValuesFor(const Json& value) {
    // 2147483647 is the largest 32-bit signed integer, and 1e38 still fits a float but no 64-bit
    // integer.
    if (value.isNumber())
        return {"\"x\"", "0", "-3", "2147483647", "1e38"};
    if (value.isString())
        return {"null", "[7]", "\"\""};
    return value.isArray() ? std::vector{"{}", "[]", "[null]"} : std::vector{"7", "[]"};
}

void collect(std::vector<Damage>& damages, const Document& document, const Json& value,
             const std::string& path) {
    for (const char* strange : strangeValuesFor(value))
        add(damages, document, path, strange, [strange](Json& spoilt) { spoilt = Json::parse(strange); });
    if (value.isArray() && value.size() > 0) {
        add(damages, document, path, "huge", [](Json& list) {
            // A copy, because pushing to the list may move the element it was taken from.
            const Json first = list[0];
            // Bounds the text to about a megabyte: an element that prints as 500 characters is
            // added 2000 times, one of 100 stops at the cap of 3000.
            for (std::size_t copies = std::min<std::size_t>(3000, 1'000'000 / first.print().size());
                 copies > 0; --copies)
                list.push(first);
        });
        collect(damages, document, value[0], path + "/0");
    }
    for (const std::string& key : value.keys()) {
        add(damages, document, path, "without " + key, [key](Json& object) { object.remove(key); });
        collect(damages, document, value[key], path + "/" + key);
    }
}

} // namespace

std::vector<Damage> damagesOf(const Json& document) {
    Json wrapped = Json::object();
    // Under a key of its own the whole document can be replaced like any other value.
    wrapped.add("root", document);
    std::vector<Damage> damages;
    collect(damages, std::make_shared<const Json>(wrapped), document, "root");
    // A text of 200 characters is cut to 50, 100 and 150.
    for (const std::size_t part : {1, 2, 3})
        damages.push_back({"cut short", [text = document.print(), part] {
                               return text.substr(0, text.size() * part / 4);
                           }});
    return damages;
}

std::vector<Damage> sample(std::vector<Damage> damages, std::size_t count) {
    if (soakLevel() == 0) {
        // The seed is the count itself, so the same list and count give the same picks in every
        // run.
        Random(count).shuffle(damages);
        damages.resize(std::min(count, damages.size()));
    }
    return damages;
}

} // namespace tolvan
