/*
 * Shows and hides the question card: show() undoes everything that dissolve() leaves behind, so
 * the same card serves every section.
 */
#include "games/tapping/section_controller.h"

#include "engine/tween/tween.h"

namespace tolvan::tapping {

sectionController::sectionController(Parts parts)
    : question(parts.question), MainQuestion(parts.MainQuestion), QuestionTxt(parts.QuestionTxt),
      txtTips(parts.txtTips), DropsPartical(parts.DropsPartical) {}

void sectionController::show(const Sections& section, float fadeIn) {
    MainQuestion->setText(section.question);
    // dissolve() shrinks the question to 0.
    MainQuestion->object().scaled(1);
    QuestionTxt->setText(section.question);
    txtTips->setText("Tip : " + section.tip);
    question->object().get<CanvasGroup>().alpha = 1;
    question->interactable = true;
    object().setActive(true);
    tween::fade(object().get<CanvasGroup>(), 1, fadeIn);
}

Task sectionController::dissolve() {
    // Comes first, so that a second tap cannot start the section again while the card fades.
    question->interactable = false;
    tween::fade(question->object().get<CanvasGroup>(), 0, 0.5f);
    DropsPartical->setActive(true);
    tween::scale(MainQuestion->object(), 1.2f, 0.2f);
    tween::scale(MainQuestion->object(), 0, 0.5f, {.delay = 0.2f});
    tween::fade(object().get<CanvasGroup>(), 0, 0.3f);
    // Outlasts the longest tween, the question's, which ends after 0.2 + 0.5 = 0.7 s.
    co_await realSeconds(1);
    DropsPartical->setActive(false);
    object().setActive(false);
}

} // namespace tolvan::tapping
