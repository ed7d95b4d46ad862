/*
 * Runs the round as a chain of tasks: opening parade, question, answer, verdict, next question.
 * SetUpNewContent deals a card and opens the input, OnClickedMethod closes it and counts the
 * answer, and CheckingAnswer plays the verdict and then either ends the game or returns to
 * SetUpNewContent through NewContentSetup. `m_InputEnable` links these tasks to `update`, which
 * runs the clock only while a question is open and nothing is paused.
 */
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
namespace {

bool hasHintFor(GameHintMode::m_HintMode mode) {
    return hintMode() == mode && hints().hasHint();
}

} // namespace

void ContentHandler::onActivate() {
    listen(answers->OnClicked, &ContentHandler::OnClickedMethod);
}

void ContentHandler::update() {
    if (answersOn())
        FillObjectTimer();
    // Asked afresh, because FillObjectTimer may just have closed the input.
    answers->setOpen(answersOn());
}

bool ContentHandler::answersOn() const {
    return m_InputEnable && !paused();
}

Task ContentHandler::OnPlayButtonClicked() {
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
    // This reference is held across the waits below, so the section list must not be reloaded
    // while a question is being set up.
    const PurchasingQuestions& question = sections().at(m_SectionCount).PQ;
    SetingTitleData(question);
    m_CurruContent->enter();
    co_await questionLine->NewQuestiontextAndAnimation(question.question, question.audio_url);
    if (hasHintFor(GameHintMode::introduction))
        co_await menu->ShowHint();
    // ShowHint hides the answers, so they are brought back after it and before input opens.
    answers->setVisible(true);
    m_InputEnable = true;
}

void ContentHandler::SetingTitleData(const PurchasingQuestions& question) {
    // The hint stays in place until the next question is loaded, so a hint after a wrong answer
    // still belongs to the card just played.
    hints().m_hintstructure = question.hint_structure;
    answers->SetingButtonAnswers(question.m_PurchasingOptionList);
    m_CurruContent = buildCard(cardParent, question.title, question.mode);
}

void ContentHandler::OnClickedMethod(OnThisButtonClicked& button) {
    if (!answersOn())
        return;
    // Closed first, so that a second tap on the same card stops at the check above.
    m_InputEnable = false;
    const bool right = button.m_AnswerIntrigrity;
    // The increment moves on to the next question, so the tests below compare answers given. With
    // 5 questions and 3 right answers needed, the third right one wins at once, and a fifth answer
    // that leaves fewer than 3 right loses.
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
        m_PauseButton->interactable = false;
        rock(questionLine->object());
        answers->rockAll();
    }
    co_await m_CurruContent->showVerdict(right);
    co_await realSeconds(0.5f);

    // Started and not awaited, so the small icon and the card leave together.
    miniBar->start(miniBar->SetupMiniIconsPosition(right, right ? 0.2f : 0.1f));
    m_CurruContent->leave(right);
    button->clearVerdict();
    co_await realSeconds(0.2f);

    if (level().ended()) {
        co_await realSeconds(0.5f);
        co_await inGameUI->OnGameOver();
        co_return;
    }
    m_PauseButton->interactable = true;
    if (!right && hasHintFor(GameHintMode::learning))
        co_await menu->ShowHint();
    co_await NewContentSetup();
}

Task ContentHandler::NewContentSetup() {
    co_await realSeconds(1);
    start(SetUpNewContent());
}

void ContentHandler::FillObjectTimer() {
    inGameUI->addTime(gameTime().delta());
    // With 60 seconds allowed, 3 left gives 0.05 and the bar blinks. Exactly 0 left is not yet a
    // loss.
    const float m_Percentage = inGameUI->secondsLeft() / scoreRules().limiter.time.per_game;
    timer.show(m_Percentage);
    if (m_Percentage < 0) {
        // Closing the input also stops `update` from coming here again, so the end sequence starts
        // once.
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
