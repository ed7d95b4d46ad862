/*
 * Runs the show around a question with tweens that carry on by themselves once started, so the
 * methods mostly set start values and delays. sweep() sends the card away and bringQuestion()
 * fetches it back. settle() raises firstFade, and update() then fades the lock a little each frame
 * until the colour is reached or celebrate() lowers the flag. The tasks wait for fixed times, not
 * for their tweens, so durations and waits must be changed together.
 */
#include "games/percentage/presentation.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "services/sound_manager.h"

namespace tolvan::percentage {
namespace {

constexpr float cardAwayY = 250;
constexpr float correctionY = -450;

// Compares the squared distance over all four channels, so colours closer than about 0.00001 count
// as equal.
bool nearlyEqual(Color a, Color b) {
    const Color squares = (a - b) * (a - b);
    return squares.r + squares.g + squares.b + squares.a < 1e-10f;
}

} // namespace

Presentation::Presentation(const Parts& parts)
    : QuestionBackImage(parts.QuestionBackImage), QuestionEffectParent(parts.QuestionEffectParent),
      txtQuestion(parts.txtQuestion), NumberPade(parts.NumberPade), m_tipsbg(parts.m_tipsbg),
      m_Tips(parts.m_Tips), Background(parts.Background), BackGroundColor(parts.BackGroundColor),
      box_(parts.box), BoxColor(parts.BoxColor), BoxColor1(parts.BoxColor1), AnswerObjet(parts.AnswerObjet),
      lid_(parts.lid), wrongMark_(parts.wrongMark), lidClip_(parts.lidClip),
      AnswerAnimObj(parts.AnswerAnimObj), CircleImage1(parts.CircleImage1), CircleImage2(parts.CircleImage2),
      CircleImage3(parts.CircleImage3), UpdateColor(parts.UpdateColor) {}

void Presentation::open() {
    box_->color = BoxColor;
    tween::rotate(QuestionBackImage, 360, 0.5f);
    tween::scale(QuestionBackImage->scaled(0), 1, 0.5f);
    tween::move(QuestionEffectParent, {0, cardY}, 0.5f);
    tween::fade(NumberPade, 1, 2);
    tween::move(NumberPade->object(), {0, 0}, 2);
}

void Presentation::update() {
    if (!firstFade)
        return;
    // Each frame covers a share of the gap that is left, so the fade slows down and needs the
    // tolerance below to end.
    box_->color = mix(box_->color, BoxColor1, gameTime().delta());
    firstFade = !nearlyEqual(box_->color, BoxColor1);
}

Task Presentation::sweep() {
    tween::moveY(QuestionBackImage, cardAwayY, 1, {.ease = m_TempEase});
    for (const Color color : BackGroundColor) {
        tween::color(Background, color, 1);
        tween::color(Background, color, 1, {.delay = 0.2f});
        co_await realSeconds(0.2f);
    }
}

// The text is hidden at once, before its delayed fade, so that it cannot show while the card is
// still waiting to move.
void Presentation::bringQuestion() {
    tween::moveY(QuestionBackImage, cardY, 1, {.delay = 0.5f, .ease = m_TempEase});
    txtQuestion->color.a = 0;
    tween::fade(txtQuestion, 1, 0.5f, {.delay = 0.5f});
}

void Presentation::settle(const std::vector<std::string>& tips) {
    firstFade = true;
    std::string lines;
    // Comparing addresses finds the first tip, so line breaks come only between tips: "a" and "b"
    // give two lines with none before or after.
    for (const std::string& tip : tips)
        lines += (&tip == tips.data() ? "" : "\n") + tip;
    showTips(lines);
    // Must follow showTips(), which switches the panel on even for an empty text.
    m_tipsbg->setActive(!tips.empty());
}

void Presentation::showTips(std::string text) {
    m_Tips->setText(std::move(text));
    m_tipsbg->setActive(true);
    tween::fade(m_tipsbg->get<CanvasGroup>(), 1, 0.5f);
}

Task Presentation::showCorrectAnswer(std::string answer) {
    showTips("Correct answer was " + answer);
    tween::moveY(m_tipsbg, correctionY, 0.5f);
    wrongMark_->setActive(true);
    tween::scale(wrongMark_->scaled(0), 1, 0.3f, {.ease = Ease::OutBack});
    tween::shake(box_->object(), {18, 0}, 0.5f);
    co_await seconds(4);
    tween::moveY(m_tipsbg, tipsY, 0.1f);
    m_tipsbg->setActive(false);
    m_Tips->setText("");
    wrongMark_->setActive(false);
}

// Takes the slots by value, because the task still runs after the caller's list may have gone. The
// lid is down again after 1.75 s and the tick has shrunk away after 1.7 s, both just inside the
// wait of 1.8 s.
Task Presentation::celebrate(std::vector<Ref<PercentageAnswer>> slots) {
    for (PercentageAnswer& slot : slots)
        slot.showRight(UpdateColor, slots.size() >= 6 ? std::optional<float>(50) : std::nullopt);
    burst();
    SoundManager::Instance->_PlaySingleClip(lidClip_, 0.2f);
    tween::moveY(lid_, 90, 0.4f, {.ease = Ease::OutBack});
    tween::moveY(lid_, 0, 0.25f, {.delay = 1.5f, .ease = Ease::InQuad});
    tween::scale(AnswerObjet, 1.2f, 0.5f, {.delay = 1});
    tween::scale(AnswerObjet, 0, 0, {.delay = 1.5f});
    tween::fade(txtQuestion, 0, 0, {.delay = 1.5f});
    co_await realSeconds(1.8f);
    box_->color = BoxColor;
    // Without this an unfinished fade would pull the lock away from the colour just restored.
    firstFade = false;
    AnswerAnimObj->setActive(false);
}

void Presentation::burst() {
    // The last burst left these two faded out, so their alpha is reset before they are shown
    // again.
    CircleImage1->color.a = CircleImage2->color.a = 1;
    AnswerAnimObj->scaled(burstScale).setActive(true);
    tween::scale(CircleImage1->object().scaled(0), 1, 1);
    tween::fade(CircleImage1, 0, 0.5f, {.delay = 0.7f});
    tween::scale(CircleImage2->object().scaled(0), 1, 0.5f);
    tween::rotate(CircleImage2->object().turned(0), 360, 1);
    tween::fade(CircleImage2, 0, 0.3f, {.delay = 0.8f});
    tween::scale(CircleImage3->object().scaled(1), 0, 0.2f, {.delay = 1.5f});
}

void Presentation::leaveQuestion(bool last) {
    tween::moveY(QuestionBackImage, last ? cardAwayY : cardY, 1, {.ease = m_TempEase});
    QuestionEffectParent->setActive(!last);
    // Brings the slots back for another question, since celebrate() leaves them at scale 0.
    tween::scale(AnswerObjet, last ? 0 : 1, 0.01f);
    tween::fade(m_tipsbg->get<CanvasGroup>(), 0, 0.5f);
}

} // namespace tolvan::percentage
