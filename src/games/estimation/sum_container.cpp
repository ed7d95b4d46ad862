#include "games/estimation/sum_container.h"

#include "engine/tween/tween.h"
#include "games/estimation/palette.h"
#include "services/sound_manager.h"

namespace tolvan::estimation {

void SumContainer::update() {
    m_InstructionBar->setActive(!m_instructionText->text().empty() && !clock->paused() &&
                                !clock->levelEnded());
}

void SumContainer::GameSetup() {
    dots->tintByGrade();
    line->clear();
}

void SumContainer::ChangeLayoutByJson(const EstimationSections& section) {
    m_instructionText->setText(section.tips);
    SetupQuestion(section);
    line->layOut(section.n_line);
    line->fadeLabelsIn(0.5f);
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

void SumContainer::OnClickStart() {
    m_instructionText->setText("");
    tween::color(m_BackGround, palette::normal, 0.3f);
    line->tint(palette::white);
    dots->tint(palette::white, palette::white);
    question->color = palette::white;
    m_questionbg->color = palette::normal;
}

void SumContainer::showGrade(Grade grade) {
    DeactivateTextQuestions();
    if (grade != Grade::Wrong)
        dots->earn(grade);
    if (grade == Grade::Bullseye) {
        tween::color(m_BackGround, palette::bullseye, 0.4f);
        dots->tint(palette::white, palette::brown);
    } else {
        fadeToWhite(0.4f);
        line->tint(palette::normal);
        dots->tint(grade == Grade::Nice ? palette::nice : palette::wrong, palette::normal);
    }
}

void SumContainer::fadeToWhite(float duration) {
    tween::color(m_BackGround, palette::white, duration);
}

void SumContainer::OnGameoverEffect() {
    fadeToWhite(0.3f);
    dots->tintByGrade();
    line->tint(palette::wrong);
}

} // namespace tolvan::estimation
