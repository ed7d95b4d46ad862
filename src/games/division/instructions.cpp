/*
 * Supplies the three instruction pages, each a sentence paired with a function that draws its
 * picture. The pictures come from the builders that the real board uses, buildStack and
 * buildAnswerCircle, filled with fixed blocks instead of taps. The hand is added after the
 * example, so that it lies over it.
 */
#include "games/division/display_answer.h"
#include "games/division/scene.h"
#include "games/division/stack.h"

namespace tolvan::division {
namespace {

/// A small copy of the game, with that many tens and ones stacked, which takes no touches.
void addExample(Object& picture, int tens, int ones) {
    Object& example = picture.addChild("example").stretched();
    example.add<CanvasGroup>().takesPointer = false;
    ui::box(example, Color::hex(0x453A85), 48);
    ui::box(example.addChild("bench").spanning(0, 110).pivoted(anchor::bottom), theme::sand, 48);

    // Two stacks share the width of 432, so buildStack gives each 216 and centres them at -108 and
    // 108.
    Object& stacks = example.addChild("stacks").at(-160, -235).sized(432, 200).scaled(0.95f);
    buildStack(stacks, {.display = "10"}, 0, 2).preset(tens);
    buildStack(stacks, {.display = "1"}, 1, 2).preset(ones);

    Object& dial = example.addChild("dial").at(225, 170).scaled(0.62f);
    // No rules run here and the options carry no value, so the number is worked out directly: 2
    // tens and 3 ones show 23.
    buildAnswerCircle(dial).show(std::to_string(10 * tens + ones));
}

void addHand(Object& picture, Vec2 fingertip) {
    ui::image(picture.addChild("hand").pivoted({0.36f, 1}).at(fingertip).turned(40), "ui/hand");
}

void showAdding(Object& picture) {
    addExample(picture, 2, 3);
    addHand(picture, {-20, -250});
}

void showRemoving(Object& picture) {
    addExample(picture, 2, 6);
    addHand(picture, {-20, 70});
}

void showChecking(Object& picture) {
    addExample(picture, 2, 5);
    Object& check = picture.addChild("example check").at(225, -130).sized(380, 140).scaled(0.8f);
    check.add<CanvasGroup>().takesPointer = false;
    ui::button(check, "Check", theme::green, "check");
    addHand(picture, {200, -172});
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {{"Tap a stand to put a block on it. The wheel shows what your blocks make.", showAdding},
            {"One too many? Tap the blocks to take the top one off.", showRemoving},
            {"When the wheel shows your answer, press Check. A wrong answer costs a heart!", showChecking}};
}

} // namespace tolvan::division
