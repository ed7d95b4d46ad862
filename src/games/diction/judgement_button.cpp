#include "games/diction/judgement_button.h"

#include "engine/tween/tween.h"

namespace tolvan::diction {
namespace {

constexpr float restingAlpha = 0.35f;
constexpr float flashSeconds = 0.5f;

JudgementButton& addButton(Object& object, std::string word, Sprite sign) {
    JudgementButton& judgement = object.sized(470, 200).add<JudgementButton>();
    judgement.button = ui::button(object, "", theme::white);
    judgement.button->dims = false;
    judgement.button->interactable = false;

    Object& face = object.addChild("face").stretched({0, 0, 0, 14});
    judgement.face = face.add<CanvasGroup>(restingAlpha);
    ui::image(face.addChild("sign").anchored(anchor::left).at(106, 0), std::move(sign));
    ui::label(face.addChild("word").stretched({180, 36, 0, 0}), std::move(word), {.size = 80, .bold = true});
    return judgement;
}

} // namespace

void JudgementButton::offer(bool offered) {
    button->interactable = offered;
    if (offered) {
        tween::fade(face, 1, 0.15f);
        tween::punchScale(face->object(), 0.08f, 0.3f, 1);
    } else {
        tween::fade(face, restingAlpha, 0.2f, {.delay = flashSeconds});
    }
}

void JudgementButton::flash(Color color) {
    Image& image = object().get<Image>();
    image.color = color;
    tween::color(image, theme::white, 0, {.delay = flashSeconds});
}

JudgementButton& addValidButton(Object& object) {
    return addButton(object, "Valid", "diction/valid");
}

JudgementButton& addErrorButton(Object& object) {
    return addButton(object, "Error", "diction/error");
}

} // namespace tolvan::diction
