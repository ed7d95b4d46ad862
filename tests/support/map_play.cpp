/*
 * Works the level map the way a finger would: looks for a pressable level, drags towards the
 * wanted number until it can be pressed, then opens its pop-up and plays. Waiting for the map
 * comes first, because an open explore panel has to be closed. Level numbers run through the whole
 * map and are found by counting the server's document.
 */
#include "support/map_play.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "support/local_server.h"

namespace tolvan {
namespace {

/// Any level that can be pressed just now.
std::optional<int> levelInView(const Player& player) {
    // A path ending in "/level 12" yields 12; a path whose tail is not a number is passed over.
    constexpr std::string_view prefix = "/level ";
    for (const Seen& seen : player.look())
        if (const std::size_t at = seen.path.rfind(prefix); seen.pressable && at != seen.path.npos)
            if (const auto number = parseInt(seen.path.substr(at + prefix.size())))
                return number;
    return {};
}

/// The finger rests before it lifts, so that the map is not flung.
void dragMap(Player& player, bool onwards) {
    const Vec2 high = screen().viewport().at({0.5f, 0.2f});
    const Vec2 low = screen().viewport().at({0.5f, 0.6f});
    const Vec2 to = onwards ? low : high;
    player.down(onwards ? high : low);
    player.move(to);
    player.step(12);
    player.up(to);
}

} // namespace

void waitForMap(Player& player) {
    player.waitForScene("Main");
    player.waitUntil([&] { return player.canPress("explore") || player.canPress("resume"); }, "the map");
    if (player.sees("explore panel")) {
        player.press("resume");
        player.waitUntil([&] { return player.canPress("explore"); }, "the explore panel to close");
    }
}

void openLevel(Player& player, int number) {
    constexpr int mostDrags = 100;
    const std::string name = format("level {}", number);
    bool onwards = true;
    for (int drags = 0; drags < mostDrags && !player.canPress(name); ++drags) {
        // If 12 is wanted and 5 is in view, the drag goes onwards; if 20 is, it goes back. With no
        // level in view the last direction is kept.
        if (const std::optional<int> near = levelInView(player))
            onwards = *near < number;
        dragMap(player, onwards);
    }
    player.press(name);
    player.waitForText(format("Level {}", number));
}

void enterLevel(Player& player, int number) {
    waitForMap(player);
    openLevel(player, number);
    player.press("level pop-up/body/play");
    player.waitUntil([] { return scene().name() != "Main"; }, "the level's scene");
}

int levelNumber(const LocalServer& server, const std::string& token, int levelId) {
    const Json document = server.request("GET", "map", token).json();
    int number = 0;
    // The count is not reset between chapters: after a first chapter of 10 levels, the second
    // starts at 11.
    for (const Json& chapter : document["level_map"]["chapters"].items())
        for (const Json& activity : chapter["activities"].items())
            if (++number; activity["id"].integer() == levelId)
                return number;
    return 0;
}

} // namespace tolvan
