/*
 * Builds the two answer buttons and changes their look. The word and sign sit in a group of their
 * own, so fading them leaves the button's background at full strength for the flash of colour. A
 * new button is pale and cannot be pressed until it is offered.
 */
#include "games/diction/judgement_button.h"

#include "engine/tween/tween.h"

namespace tolvan::diction {
namespace {

constexpr float restingAlpha = 0.35f;
constexpr float flashSeconds = 0.5f;

JudgementButton& addButton(Object& object, std::string word, Sprite sign) {
    Button& button = ui::button(object.sized(470, 200), "", theme::white);
    button.dims = false;
    button.interactable = false;

    Object& face = object.addChild("face").stretched({0, 0, 0, 14});
    CanvasGroup& group = face.add<CanvasGroup>(restingAlpha);
    ui::image(face.addChild("sign").anchored(anchor::left).at(106, 0), std::move(sign));
    ui::label(face.addChild("word").stretched({180, 36, 0, 0}), std::move(word), {.size = 80, .bold = true});
    return object.add<JudgementButton>(JudgementButton::Parts{.button = button, .face = group});
}

} // namespace

void JudgementButton::offer(bool offered) {
    button_->interactable = offered;
    if (offered) {
        tween::fade(face_, 1, 0.15f);
        tween::punchScale(face_->object(), 0.08f, 0.3f, 1);
    } else {
        // Pressing stops at once, but the paling waits as long as the flash lasts, so the word
        // stays clear on its colour.
        tween::fade(face_, restingAlpha, 0.2f, {.delay = flashSeconds});
    }
}

void JudgementButton::flash(Color color) {
    Image& image = object().get<Image>();
    image.color = color;
    // A tween of no length after a delay: the colour holds for half a second and then snaps back
    // to white.
    tween::color(image, theme::white, 0, {.delay = flashSeconds});
}

JudgementButton& addValidButton(Object& object) {
    return addButton(object, "Valid", "diction/valid");
}

JudgementButton& addErrorButton(Object& object) {
    return addButton(object, "Error", "diction/error");
}

} // namespace tolvan::diction
