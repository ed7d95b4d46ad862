#include "games/purchasing/content_handler.h"

#include "engine/scene/time.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"
#include "games/purchasing/verdict.h"
#include "services/sound_manager.h"

namespace tolvan::purchasing {

void ContentHandler::onActivate() {
    listen(m_PlayButton->onClick, [this] { start(OnPlayButtonClicked()); });
    listen(answers->OnClicked, &ContentHandler::OnClickedMethod);
}

void ContentHandler::update() {
    if (answersOn())
        FillObjectTimer();
    answers->setOpen(answersOn());
    m_LockSymbol->setActive(paused() || hints().isOpen());
}

bool ContentHandler::answersOn() const {
    return m_InputEnable && !paused();
}

Task ContentHandler::OnPlayButtonClicked() {
    miniBar->StartIconListSetup();
    co_await realSeconds(0.2f);
    questionLine->unfold();
    co_await realSeconds(0.1f);
    miniBar->WakeUpAnimation();
    SoundManager::Instance->_PlayOneShotClip(openingClip);
    co_await realSeconds(0.15f);
    co_await paradeBigIcons(m_IconParent);
    co_await realSeconds(0.1f);
    start(SetUpNewContent());
}

Task ContentHandler::SetUpNewContent() {
    co_await untilResumed();
    const PurchasingQuestions& question = sections().at(m_SectionCount).PQ;
    hints().m_hintstructure = question.hint_structure;
    answers->SetingButtonAnswers(question.m_PurchasingOptionList);
    m_CurruContent = buildCard(cardParent, question.title, question.mode);
    m_CurruContent->enter();
    co_await questionLine->NewQuestiontextAndAnimation(question.question, question.audio_url);
    co_await ShowHint(GameHintMode::introduction);
    answers->setVisible(true);
    m_InputEnable = true;
}

void ContentHandler::OnClickedMethod(OnThisButtonClicked& button) {
    if (!answersOn())
        return;
    m_InputEnable = false;
    const bool right = button.m_AnswerIntrigrity;
    inGameUI->countAnswer(sections().at(m_SectionCount++).PQ.id, button.m_ID, right);
    // From here on, leaving must not lose a win.
    if (inGameUI->rightAnswers() >= truncate(scoreRules().limiter.questions))
        level().end(Outcome::Won);
    else if (m_SectionCount == sections().size())
        level().end(Outcome::Lost);
    SoundManager::Instance->_PlayOneShotClip(right ? m_rightAnswerClip : m_wrongAnswerClip);
    start(CheckingAnswer(button));
}

Task ContentHandler::CheckingAnswer(Ref<OnThisButtonClicked> button) {
    const bool right = button->m_AnswerIntrigrity;
    button->showVerdict();
    if (right) {
        CollectingEffect::Instance->_ActivateeffectWithXandY(button->object().worldPosition());
    } else {
        rock(questionLine->object());
        answers->rockAll();
    }
    co_await m_CurruContent->showVerdict(right);
    co_await realSeconds(0.5f);

    miniBar->start(miniBar->SetupMiniIconsPosition(right, right ? 0.2f : 0.1f));
    m_CurruContent->leave(right);
    button->clearVerdict();
    co_await realSeconds(0.2f);

    if (level().ended()) {
        co_await realSeconds(0.5f);
        co_await inGameUI->OnGameOver();
        co_return;
    }
    if (!right)
        co_await ShowHint(GameHintMode::learning);
    co_await realSeconds(1);
    start(SetUpNewContent());
}

Task ContentHandler::ShowHint(GameHintMode::m_HintMode mode) {
    if (hintMode() != mode || hints()._HintAvailable())
        co_return;
    co_await untilResumed();
    SoundManager::Instance->_PlayOneShotClip(m_openHint, 0);
    // The scroll's own buttons stand where the answers do.
    answers->setVisible(false);
    hints()._OpenHint();
    co_await until([] { return !hints().isOpen(); });
    SoundManager::Instance->_PlayOneShotClip(m_openHint, 0);
}

void ContentHandler::FillObjectTimer() {
    inGameUI->addTime(gameTime().delta());
    const float m_Percentage = inGameUI->secondsLeft() / scoreRules().limiter.time.per_game;
    timer.show(m_Percentage);
    if (m_Percentage < 0) {
        m_InputEnable = false;
        level().end(Outcome::Lost);
        endPage().m_gameoverByTime = true;
        m_CurruContent->leave(false);
        start(inGameUI->OnGameOver());
    } else if (m_Percentage < 0.1f) {
        timer.blink->blinkWhile([] { return !level().ended() && !paused(); });
    }
}

} // namespace tolvan::purchasing
