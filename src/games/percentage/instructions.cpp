/*
 * Draws the three instruction pages from the same chest, slots and keys that the game uses, so the
 * pictures follow any change to those parts. Each page pairs its words with one of the show
 * functions, which composes a picture from the small helpers above it. The examples are frozen
 * moments of a question, and nothing in them reacts to a tap.
 */
#include "games/percentage/chest.h"
#include "games/percentage/keypad_parts.h"
#include "games/percentage/scene.h"

namespace tolvan::percentage {
namespace {

/// A chest with characters in its slots, and the cursor on the first one that is empty.
Chest addExample(Object& picture, float y, const std::vector<std::string>& characters) {
    const Chest chest = addChest(picture.addChild("example").at(0, y).scaled(0.72f));
    // One slot is made for each entry, an empty string included, so the loop below can use one
    // index for both lists.
    const auto slots = addSlots(chest.slots.scaled(1.2f), static_cast<int>(characters.size()));
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index]->write(characters[index]);
        // Every empty slot would get an outline, so an example should leave just one empty to show
        // a single cursor.
        slots[index]->showOutline(characters[index].empty());
    }
    return chest;
}

void addNote(Object& picture, std::string text) {
    Object& note = picture.addChild("note").at(0, 290).sized(700, 130);
    ui::card(note, theme::paper);
    ui::label(note.addChild("words").stretched({20, 20, 6, 14}), std::move(text), ui::maths(52));
}

void addExampleKeys(Object& picture, const std::vector<std::string>& labels) {
    Object& keys = picture.addChild("example keys").at(0, -220).sized(560, 420);
    addKeys(keys, labels);
    // These are real buttons, so they would answer to taps on the picture if the group still took
    // the pointer.
    keys.add<CanvasGroup>().takesPointer = false;
    ui::image(picture.addChild("hand").at(270, -290).scaled(0.8f), "ui/hand");
}

void showTyping(Object& picture) {
    addNote(picture, "What is 50% of 90?");
    // Half of 90 is 45: the 4 is in place and the outline marks the slot for the 5.
    addExample(picture, -30, {"4", ""});
    addExampleKeys(picture, {"3", "4", "5"});
}

void showDirection(Object& picture) {
    addNote(picture, "120 + 12 = ?");
    // The sum is 132, filled from the right: 2, then 3, and the outline waits on the left for the
    // 1.
    addExample(picture, -30, {"", "3", "2"});
    addExampleKeys(picture, {"3", "2", "1"});
    ui::icon(picture.addChild("arrow").at(-210, -30).sized(80, 80), "previous", theme::gold);
}

void showUnlocking(Object& picture) {
    // Raising the lid by 90 from its closed place at y 0 shows the treasure behind it.
    addExample(picture, 20, {"4", "5"}).lid.at(0, 90);
    ui::image(picture.addChild("tick").at(290, 100).sized(130, 130), "ui/right");
    Object& button = picture.addChild("example button").at(0, -220).sized(480, 140);
    ui::button(button, "Submit", theme::green, "check");
    button.add<CanvasGroup>().takesPointer = false;
    ui::image(picture.addChild("hand").at(250, -290).scaled(0.8f), "ui/hand");
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"The answer opens the chest. Tap the keys to fill every box of its lock.", showTyping},
            {"The golden box is filled next. Some answers start from the right, as in a written sum.",
             showDirection},
            {"Press Submit before time runs out. A wrong answer costs a heart!", showUnlocking}};
}

} // namespace tolvan::percentage
