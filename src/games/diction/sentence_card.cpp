/*
 * Runs the sheet that shows the current sentence. `slideIn()` clears the last verdict and brings
 * the sheet on, `mark()` shows the new verdict, `correctTo()` may then reword both, and
 * `TextAnimation()` takes the sheet off. The bare sheet can be had without the component, for
 * pictures and tips.
 */
#include "games/diction/sentence_card.h"

#include "engine/tween/tween.h"

namespace tolvan::diction {
namespace {

// The sheet is 1000 wide, so at this distance its near edge is still 300 from the middle; the
// fades hide what remains.
constexpr float offstage = 800;

} // namespace

Task SentenceCard::TextAnimation() {
    // A wide screen would still show its edge.
    tween::fade(object().get<CanvasGroup>(), 0, 0.2f, {.ease = Ease::InQuad});
    // The fade takes the same 0.2 seconds, so once this is done the text can be changed unseen.
    co_await tween::moveX(object(), -offstage, 0.2f);
}

void SentenceCard::slideIn() {
    verdict_->setActive(false);
    object().position.x = offstage;
    tween::moveX(object(), 0, 0.8f);
    tween::fade(object().get<CanvasGroup>(), 1, 0.2f);
}

void SentenceCard::correctTo(std::string sentence) {
    text_->setText(std::move(sentence));
    tween::punchScale(text_->object(), 0.1f, 0.4f, 1);
    // Colour and sign stay as `mark()` left them.
    verdict_->child("words").get<Text>().setText("Now it is fixed!");
}

void SentenceCard::mark(bool right) {
    verdict_->get<Image>().color = right ? theme::right : theme::wrong;
    verdict_->child("sign").get<Image>().sprite = right ? "ui/right" : "ui/wrong";
    verdict_->child("words").get<Text>().setText(right ? "Well judged!" : "Not quite");
    verdict_->setActive(true);
    tween::scale(verdict_->scaled(0), 1, 0.3f, {.ease = Ease::OutBack});
    if (!right)
        tween::punchPosition(object(), {30, 0}, 0.5f);
}

Text& dressAsSheet(Object& object, std::string sentence) {
    ui::panel(object.sized(1000, 400));
    return ui::label(object.addChild("text").stretched({60, 60, 60, 76}), std::move(sentence),
                     ui::maths(84, true));
}

SentenceCard& addSentenceCard(Object& object) {
    // Starts transparent, and must be there before the first slide, which fades it in.
    object.add<CanvasGroup>(0);
    Text& text = dressAsSheet(object, "");

    Object& verdict = object.addChild("verdict").anchored(anchor::bottom).at(0, 20).sized(480, 84).inactive();
    ui::box(verdict, theme::right, 42);
    ui::image(verdict.addChild("sign").anchored(anchor::left).at(30, 0).sized(112, 112), "ui/right");
    ui::label(verdict.addChild("words").stretched({92, 24, 0, 0}), "",
              {.size = 48, .color = theme::white, .bold = true});
    return object.add<SentenceCard>(SentenceCard::Parts{.text = text, .verdict = verdict});
}

} // namespace tolvan::diction
