/*
 * Turns one line of JSON into one action on the driver and one JSON answer. `runCommand` parses
 * the line, then `carryOut` picks the action by the "do" member and reads its arguments through
 * small checking readers. These report a value of the wrong kind through `fail`, and `runCommand`
 * puts the exception's message into the answer, so a bad line does not end the session.
 */
#include "driver/commands.h"

#include "engine/base/format.h"
#include "engine/json/mapping.h"
#include "engine/storage/settings.h"

#include <cmath>

namespace tolvan {
namespace {

std::string text(const Json& command, const char* key) {
    if (!command[key].isString())
        fail(format("\"{}\" must be a string", key));
    return command[key].string();
}

// Both ends are allowed: with `least` 0, a 0 passes and -0.5 fails. The check is made on the
// double, before narrowing, and whole numbers up to a million fit a float exactly.
float number(const Json& command, const char* key, double least = -1e6) {
    if (!command[key].isNumber() || command[key].number() < least || command[key].number() > 1e6)
        fail(format("\"{}\" must be a number from {} to 1000000", key, least));
    return static_cast<float>(command[key].number());
}

Vec2 point(const Json& command) {
    return {number(command, "x"), number(command, "y")};
}

// Names match exactly and with case, so "escape" is refused. `fail` has to throw here, as there is
// no key to return after it.
Key keyNamed(const std::string& name) {
    using enum Key;
    for (const auto& [known, key] : {std::pair{"Escape", Escape},
                                     {"Backspace", Backspace},
                                     {"Enter", Enter},
                                     {"Return", Enter},
                                     {"Tab", Tab},
                                     {"Left", Left},
                                     {"Right", Right},
                                     {"Up", Up},
                                     {"Down", Down},
                                     {"A", A},
                                     {"L", L}})
        if (name == known)
            return key;
    fail("there is no key named " + name);
}

// Rounds to tenths: 12.34 becomes 123.4, then 123, then 12.3. The vector is taken by value, so a
// caller's numbers stay as they were.
Json pixels(std::vector<float> values) {
    for (float& value : values)
        value = std::round(value * 10) / 10;
    return toJson(values);
}

void describe(const Driver& driver, Json& answer) {
    Json objects = Json::array();
    for (const Seen& seen : driver.look()) {
        Json object = Json::object();
        object.add("path", seen.path);
        // Written as left, top, width and height, so corners (10, 20) and (110, 70) give 10, 20,
        // 100, 50.
        object.add("rect", pixels({seen.rect.min.x, seen.rect.min.y, seen.rect.width(), seen.rect.height()}));
        // Tests for presence, not for content: a text object that is empty still gets a "text"
        // member.
        if (seen.text)
            object.add("text", *seen.text);
        if (!seen.sprite.empty())
            object.add("sprite", seen.sprite);
        object.add("pressable", seen.pressable);
        objects.push(std::move(object));
    }
    answer.add("scene", scene().name());
    answer.add("size", pixels({screen().size.x, screen().size.y}));
    answer.add("faults", driver.faults());
    answer.add("objects", std::move(objects));
}

// Arguments are read only inside the chosen branch, so members that a command does not use are
// ignored.
void carryOut(Driver& driver, const Json& command, Json& answer) {
    const std::string verb = text(command, "do");
    if (verb == "set") {
        if (!command["value"].isString() && !command["value"].isNumber())
            fail("\"value\" must be a string or a number");
        settings().set(text(command, "key"), command["value"]);
    } else if (verb == "get") {
        answer.add("value", settings().get(text(command, "key")));
    } else if (verb == "load") {
        if (!scene().load(text(command, "scene")))
            fail("there is no scene named " + text(command, "scene"));
    } else if (verb == "wait") {
        // The least value of 0 refuses negative times; 0 itself passes and runs no frame.
        driver.wait(number(command, "seconds", 0));
    } else if (verb == "down") {
        driver.down(point(command));
    } else if (verb == "move") {
        driver.move(point(command));
    } else if (verb == "up") {
        driver.up(point(command));
    } else if (verb == "tap") {
        driver.tap(point(command));
    } else if (verb == "type") {
        driver.type(text(command, "text"));
    } else if (verb == "key") {
        driver.key(keyNamed(text(command, "name")));
    } else if (verb == "look") {
        describe(driver, answer);
    } else if (verb == "shot") {
        driver.shot(text(command, "file"));
    } else {
        fail("there is no command named " + verb);
    }
}

} // namespace

Json runCommand(Driver& driver, std::string_view line) {
    Json answer = Json::object();
    answer.add("ok", true);
    try {
        const Json command = Json::parse(line);
        // A line such as `[1]` is valid JSON but has no members to look up.
        if (!command.isObject())
            fail("the line is not a JSON object");
        carryOut(driver, command, answer);
    } catch (const std::exception& error) {
        answer.add("ok", false);
        answer.add("error", error.what());
    }
    return answer;
}

} // namespace tolvan
