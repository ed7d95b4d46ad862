#include "app/first_run.h"

#include "engine/base/resources.h"

namespace tolvan {

void playDemo(LevelPlayer& player) {
    player.waitForText("60%");
    player.picture("first-loading");
    player.skipDialogue();
    for (const char* line : {"my pupil", "build a tower", "at the bottom"}) {
        player.waitUntil([&] { return player.reads(line); }, line);
        player.picture("first-bubbles");
        player.press("next");
    }
    player.wait(1.5f);
    player.picture("first-start");
    player.press("play");
    player.wait(2);
    player.picture("first-demo");
    botFor("conversion")(player, Json::parse(resources::text("Text/Introduction"))["game_level_detail"]);
    player.press("next");
    player.waitUntil([&] { return player.reads("come with us!"); }, "the invitation");
    player.picture("first-won");
    player.press("finish");
    player.waitFor("register");
}

void fillIn(Player& player, std::string_view field, std::string text) {
    player.press(field);
    for (int erased = 0; erased < 16; ++erased)
        player.key(Key::Backspace);
    player.type(std::move(text));
}

void signUpByPhone(Player& player, const LocalServer& server) {
    fillIn(player, "number", "9876543210");
    player.press("register");
    player.waitFor("verify");
    fillIn(player, "code", server.lastCode());
    player.press("verify");
    player.waitForScene("Main");
}

} // namespace tolvan
