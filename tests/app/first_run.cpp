/*
 * Plays the stretches of the first launch that several tests need, each starting where the one
 * before it may end. startDemo() leads to the demo level, playDemo() and loseDemo() carry on from
 * there to a win or a loss, and signUpByPhone() takes over at the mobile-number panel. They wait
 * for what the screen shows before pressing.
 */
#include "app/first_run.h"

#include "engine/base/resources.h"
#include "games/conversion/bot.h"

namespace tolvan {

void startDemo(LevelPlayer& player) {
    player.waitForText("60%");
    player.picture("first-loading");
    player.skipDialogue();
    // Each line must be on screen before "next" is pressed, or a press could fall on the previous
    // bubble.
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
}

void playDemo(LevelPlayer& player) {
    startDemo(player);
    // The bot solves the demo from the level text bundled with the app, with no request to the
    // server.
    botFor("conversion")(player, Json::parse(resources::text("Text/Introduction"))["game_level_detail"]);
    player.press("next");
    player.waitUntil([&] { return player.reads("come with us!"); }, "the invitation");
    player.picture("first-won");
    player.press("finish");
    player.waitFor("register");
}

void loseDemo(LevelPlayer& player) {
    startDemo(player);
    const Json level = Json::parse(resources::text("Text/Introduction"))["game_level_detail"];
    for (const Json& section : level["question_input"]["sections"].items()) {
        // Starts at 1, so option 0 of a section is never dropped.
        for (std::size_t option = 1; option < section["options"].size() && !player.ended(); ++option) {
            conversion::dropAt(player, section["options"][option], 0);
            // A wrong block is explained, and the game goes on when the child has read it.
            for (float waited = 0; waited < 4 && !player.ended(); waited += 0.1f) {
                player.closeHelp();
                if (player.canPress("continue")) {
                    player.press("continue");
                    break;
                }
                player.wait(0.1f);
            }
        }
    }
    player.finishLoss();
    player.wait(1);
    player.picture("first-lost");
}

void fillIn(Player& player, std::string_view field, std::string text) {
    player.press(field);
    // Erases up to sixteen characters, so a field to be refilled must hold no more than that: "12"
    // is fully gone before the real number is typed.
    for (int erased = 0; erased < 16; ++erased)
        player.key(Key::Backspace);
    player.type(std::move(text));
}

void signUpByPhone(Player& player, const LocalServer& server) {
    fillIn(player, "number", "9876543210");
    player.press("register");
    player.waitFor("verify");
    // The code is read after the "verify" button shows up, when the registration has been
    // answered.
    fillIn(player, "code", server.lastCode());
    player.press("verify");
    player.waitForScene("Main");
}

} // namespace tolvan
