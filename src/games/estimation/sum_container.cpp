/*
 * Recolours the banner as a section moves from question to aiming to grade. ChangeLayoutByJson
 * shows the section dark on white, OnClickStart turns that round, and showGrade or
 * OnGameoverEffect settles the colours afterwards. The cloth, the line and the dots are tinted
 * separately, so each step has to leave them readable against one another.
 */
#include "games/estimation/sum_container.h"

#include "engine/tween/tween.h"
#include "games/estimation/palette.h"
#include "services/sound_manager.h"

namespace tolvan::estimation {

SumContainer::SumContainer(Parts parts)
    : line_(parts.line), dots_(parts.dots), m_BackGround(parts.m_BackGround), question(parts.question),
      m_questionbg(parts.m_questionbg), m_instructionText(parts.m_instructionText),
      m_InstructionBar(parts.m_InstructionBar), clock_(parts.clock) {}

// Worked out anew on every update, so setting or emptying the tip text is enough to show or hide
// the bar.
void SumContainer::update() {
    m_InstructionBar->setActive(!m_instructionText->text().empty() && !clock_->paused() &&
                                !clock_->levelEnded());
}

void SumContainer::GameSetup() {
    dots_->tintByGrade();
    line_->clear();
}

void SumContainer::ChangeLayoutByJson(const EstimationSections& section) {
    m_instructionText->setText(section.tips);
    SetupQuestion(section);
    // The layout comes first, since it replaces the label group that the fade works on.
    line_->layOut(section.n_line);
    line_->fadeLabelsIn(0.5f);
}

void SumContainer::SetupQuestion(const EstimationSections& section) {
    question->color = palette::normal;
    m_questionbg->color = palette::white;
    m_questionbg->object().setActive(true);
    start(SoundManager::Instance->setQuestionText(question, section.question, section.audio_url));
}

void SumContainer::DeactivateTextQuestions() {
    SoundManager::Instance->StopVoiceAudio();
    m_questionbg->object().setActive(false);
}

// The empty tip makes the next update hide the bar.
void SumContainer::OnClickStart() {
    m_instructionText->setText("");
    tween::color(m_BackGround, palette::normal, 0.3f);
    line_->tint(palette::white);
    dots_->tint(palette::white, palette::white);
    question->color = palette::white;
    m_questionbg->color = palette::normal;
}

void SumContainer::showGrade(Grade grade) {
    DeactivateTextQuestions();
    if (grade != Grade::Wrong)
        dots_->earn(grade);
    // On a bullseye the cloth stays coloured, so the line keeps the white it got in OnClickStart.
    // For the other grades the cloth turns white, and the line must go back to the normal colour
    // to be seen.
    if (grade == Grade::Bullseye) {
        tween::color(m_BackGround, palette::bullseye, 0.4f);
        dots_->tint(palette::white, palette::brown);
    } else {
        fadeToWhite(0.4f);
        line_->tint(palette::normal);
        dots_->tint(grade == Grade::Nice ? palette::nice : palette::wrong, palette::normal);
    }
}

void SumContainer::fadeToWhite(float duration) {
    tween::color(m_BackGround, palette::white, duration);
}

void SumContainer::OnGameoverEffect() {
    fadeToWhite(0.3f);
    dots_->tintByGrade();
    line_->tint(palette::wrong);
}

} // namespace tolvan::estimation
