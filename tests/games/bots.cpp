/*
 * Moves a player through the pages around a level and keeps the list of bots by scene name. The
 * waiting methods hand waitUntil a condition that also presses buttons, so every check may tap
 * something, and a page counts as reached once nothing is left to press. Bots enter the list while
 * static objects are constructed and are looked up later.
 */
#include "games/bots.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"

#include <map>

namespace tolvan {
namespace {

// The map lives inside the function so that it exists whenever the first BotEntry needs it; the
// order in which objects of different source files are constructed isn't fixed.
std::map<std::string, Bot>& bots() {
    static std::map<std::string, Bot> known;
    return known;
}

bool helpOpen() {
    return hints().isOpen() || MenuController::Instance->noteOpen();
}

} // namespace

// A second entry for the same scene replaces the first.
BotEntry::BotEntry(std::string scene, Bot bot) {
    bots()[std::move(scene)] = bot;
}

// Throws std::out_of_range for a scene without a bot.
Bot botFor(const std::string& scene) {
    return bots().at(scene);
}

std::vector<std::string> gameScenes() {
    std::vector<std::string> names;
    for (const auto& [name, bot] : bots())
        names.push_back(name);
    return names;
}

// Several widgets can share a name, so it goes on past those that can't be pressed and taps the
// first that can.
bool LevelPlayer::tryPress(std::string_view name) {
    for (const Seen& seen : findAll(name)) {
        if (seen.pressable) {
            tap(seen.rect.centre());
            return true;
        }
    }
    return false;
}

void LevelPlayer::reachStartPage() {
    // Each check presses at most one button and then reports not ready, so Play counts only when
    // none of the others can be pressed.
    const auto ready = [this] {
        return !tryPress("skip") && !tryPress("finish") && !tryPress("instructions/panel/next") &&
               !tryPress("tutorial/next") && canPress("play");
    };
    waitUntil(ready, "the start page", 60);
    wait(0.5f);
    // The instructions may only just have come into view.
    waitUntil(ready, "the start page");
}

void LevelPlayer::startLevel() {
    reachStartPage();
    press("play");
}

void LevelPlayer::skipDialogue() {
    const auto skip = [this] { return tryPress("skip") || tryPress("finish"); };
    waitUntil(skip, "a dialogue");
    // Keeps pressing, since one tap may not be enough, and ends at the first check that finds no
    // button.
    waitUntil([&] { return !skip(); }, "the dialogue to close");
}

void LevelPlayer::closeHelp() {
    // Ends at once if nothing is open. Otherwise it tries ok, finish and skip in that order, and
    // only a skip that closes the help at once ends the wait in the same check.
    waitUntil(
        [this] {
            return !helpOpen() || (!tryPress("ok") && !tryPress("finish") && tryPress("skip") && !helpOpen());
        },
        "the hint or note to close", 120);
}

void LevelPlayer::playUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The comma runs closeHelp first and returns the condition's value, so the condition is tested
    // with hints and notes out of the way.
    waitUntil([&] { return closeHelp(), condition(); }, what, seconds);
}

bool LevelPlayer::ended() const {
    return level().ended();
}

// Besides an answered upload it needs the win page to be visible, but only in a scene whose canvas
// has one.
void LevelPlayer::finishWin() {
    const auto done = [this] {
        return !tryPress("ok") && !tryPress("close") && !tryPress("skip") && !tryPress("finish") &&
               DataToBeSent::Instance->m_dataUploded &&
               (!scene().canvas().find("win page") || sees("win page"));
    };
    waitUntil(done, "the win page and the upload's answer", 60);
}

void LevelPlayer::finishLoss() {
    waitUntil(
        [this] { return !tryPress("ok") && !tryPress("skip") && !tryPress("finish") && sees("loss page"); },
        "the loss page", 60);
}

} // namespace tolvan
