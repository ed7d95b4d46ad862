/*
 * Makes the pages that explain the game, from the same widgets that the game is played with. Each
 * page pairs a caption with a function that fills the picture it is given. No game logic stands
 * behind the widgets here, so their state is set by hand.
 */
#include "games/diction/boat.h"
#include "games/diction/judgement_button.h"
#include "games/diction/moon_clock.h"
#include "games/diction/scene.h"
#include "games/diction/sentence_card.h"

namespace tolvan::diction {
namespace {

void addLakeside(Object& picture) {
    ui::box(picture.addChild("sky").stretched(), theme::sky, 48);
    ui::box(picture.addChild("lake").spanning(0, 380).pivoted(anchor::bottom), theme::blue, 48);
    Object& shore = picture.addChild("shore").spanning(0, 60).at(0, 360);
    shore.add<Image>("diction/shore").fit = Image::Fit::Tile;
}

void showJudgement(Object& picture, std::string sentence, bool valid) {
    addLakeside(picture);
    dressAsSheet(picture.addChild("sentence").at(0, 180).scaled(0.74f), std::move(sentence));
    Object& buttons = picture.addChild("buttons").at(0, -140).scaled(0.74f);
    // Both come pale from their builder, and raising one face's alpha lights the answer to tap.
    // `offer()` would also make it pressable and animate it.
    JudgementButton& error = addErrorButton(buttons.addChild("example").at(-255, 0));
    JudgementButton& correct = addValidButton(buttons.addChild("example").at(255, 0));
    (valid ? correct : error).face().alpha = 1;
    // A swipe that starts on them turns the page.
    buttons.add<CanvasGroup>().takesPointer = false;
    // The buttons stand at 255 × 0.74, about 189 either side of the middle, so 290 and -90 both
    // put the hand some 100 to the right of the button it taps.
    ui::image(picture.addChild("hand").at(valid ? 290 : -90, -285), "ui/hand");
}

void showRace(Object& picture) {
    addLakeside(picture);
    // At 0.7 the upper moon stands at -24 + 0.7 × 64 = 20.8.
    addMoonClock(picture.addChild("moon clock").at(250, 250),
                 picture.addChild("time").at(-130, 250).sized(460, 100))
        .show(0.7f);
    ui::image(picture.addChild("island").at(250, 0).scaled(0.7f), "diction/island");
    addBoat(picture.addChild("boat").at(-20, -260)).rowing = true;
    ui::icon(picture.addChild("arrow").at(90, -230), "next");
}

} // namespace

std::vector<InstructionPage> instructions() {
    return {
        {"Listen to the sentence and read it. If it is correct, tap Valid.",
         [](Object& picture) { showJudgement(picture, "Half of 10 is 5.", true); }},
        {"If there is a mistake in it, tap Error.",
         [](Object& picture) { showJudgement(picture, "A week has 9 days.", false); }},
        {"Right answers row you on, and wrong ones push you back. Finish before the moon sets!", showRace}};
}

} // namespace tolvan::diction
