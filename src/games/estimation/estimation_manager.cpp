#include "games/estimation/estimation_manager.h"

#include "engine/base/format.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

namespace tolvan::estimation {

void EstimationManager::onActivate() {
    listen(frame.play->onClick, &EstimationManager::PlayButton);
    listen(frame.pause->onClick, &EstimationManager::OnPause);
    listen(frame.resume->onClick, [this] { resuming_ = start(OnResume()); });
    listen(marker->onTouched, [this] { board->OnClickStart(); });
    listen(marker->onReleased, [this] { start(checkAnswer()); });
    listen(GameEndPage::_UploadJsonDataNow, &EstimationManager::UploadJsonDataOnGameover);
}

void EstimationManager::update() {
    m_LockImage->setActive(paused() || hints().isOpen());
    if (!answerAwaited_ || m_Paused)
        return;
    // A release in the very frame in which the time would run out still counts.
    marker->TouchControl();
    if (answerAwaited_)
        countDown();
}

void EstimationManager::PlayButton() {
    const Score_algo& rules = scoreRules();
    m_TotalTime = rules.limiter.time.per_game;
    m_WinQuestionCount = truncate(rules.limiter.questions);
    m_NormalAttemp = truncate(rules.marks.normal.attempt);
    m_ActualMul = truncate(rules.marks.actual_answer);
    board->dots->AnswerCountObjectGenration(m_WinQuestionCount);
    start(askSection(0.4f));
}

void EstimationManager::OnPause() {
    resuming_.stop();
    m_Paused = true;
}

Task EstimationManager::OnResume() {
    marker->OnResumeRestValue();
    co_await SetInput();
    m_Paused = false;
}

Task EstimationManager::askSection(float delay) {
    co_await realSeconds(delay);
    co_await untilResumed();
    SetupData();

    // The first question does not wait for its labels, unless a hint is to come.
    const bool introduction = hintMode() == GameHintMode::introduction;
    if (introduction || m_CurruntSectionNo > 0)
        co_await realSeconds(0.6f);
    co_await SetInput();
    if (introduction && hints().hasHint()) {
        co_await realSeconds(1);
        co_await ShowHint();
        co_await SetInput();
    }
    answerAwaited_ = true;
}

void EstimationManager::SetupData() {
    hints().m_hintstructure = section().hint_structure;
    board->ChangeLayoutByJson(section());
}

Task EstimationManager::SetInput() {
    co_await until([] { return !input().held(); });
    co_await realSeconds(0.3f);
}

Task EstimationManager::ShowHint() {
    co_await untilResumed();
    if (!hints().hasHint())
        co_return;
    hints()._OpenHint();
    co_await until([] { return !hints().isOpen(); });
}

void EstimationManager::countDown() {
    const float delta = gameTime().delta();
    m_TotalTime -= delta;
    m_TimeTakenForOneQuestion += delta;
    m_TimeTakenForWholeGame += delta;
    const float m_Percentage = m_TotalTime / scoreRules().limiter.time.per_game;
    timer.show(m_Percentage);
    if (m_Percentage <= 0)
        start(OnGameover(Outcome::Lost));
    else if (m_Percentage < 0.1f)
        timer.blink->blinkWhile([] { return !level().ended() && !paused(); });
}

Task EstimationManager::checkAnswer() {
    answerAwaited_ = false;
    frame.pause->interactable = false;
    const int A = marker->CheckNearestPoint();
    const Grade grade = gradeOf(A, section().n_line.ans.Index);
    m_CorrectAnswerCount += grade != Grade::Wrong;
    m_AccurateAswers += grade == Grade::Bullseye;
    UpdateJsonDataOnQuestionEnd(A, grade);
    // From here on, leaving must not lose the win.
    if (m_CorrectAnswerCount >= m_WinQuestionCount)
        level().end(Outcome::Won);

    co_await realSeconds(0.4f);
    showAnswer(grade);
    // The note covers the line, so the right point stays until the child has read it, which may take long.
    frame.pause->interactable = MenuController::Instance->noteOpen();
    co_await until([] { return !MenuController::Instance->noteOpen() || level().leaving(); });
    co_await realSeconds(1.8f);
    panel->hide();
    co_await realSeconds(0.7f);
    marker->park();
    board->fadeToWhite(0.3f);

    frame.pause->interactable = true;
    if (grade == Grade::Wrong && hintMode() == GameHintMode::learning && !level().ended())
        co_await ShowHint();
    co_await untilResumed();
    RunAfterShowingHint();
}

void EstimationManager::showAnswer(Grade grade) {
    const answer& right = section().n_line.ans;
    marker->fadeOut();
    board->showGrade(grade);
    panel->MoveActualSumObject(grade, right, right.Index * board->line->pitch(), marker->height());

    SoundManager& sound = SoundManager::Instance;
    switch (grade) {
    case Grade::Bullseye:
        sound._PlayOneShotClip(m_onBullsEyeClip);
        GameScoreUpdater(m_NormalAttemp, m_ActualMul);
        m_AccurateText->show(format("ACCURATE RESPONSE + {}", m_ActualMul), 0.1f);
        start(celebration->ActiveParticleEffect());
        break;
    case Grade::Nice:
        sound._PlayOneShotClip(m_onNiceClip);
        GameScoreUpdater(m_NormalAttemp, 0);
        break;
    case Grade::Wrong:
        sound._PlayOneShotClip(m_wrongClip);
        MenuController::Instance->_ActivatePostSubmitText(section().post_submit_text);
        break;
    }
}

void EstimationManager::GameScoreUpdater(int Adder, int bonus) {
    m_TotalBonusPoints += bonus;
    m_GameScore += 0.0 + Adder + bonus;
    frame.score->countTo(truncate(m_GameScore));
    CollectingEffect::Instance->_Activateeffect(marker->object().worldPosition());
}

void EstimationManager::UpdateJsonDataOnQuestionEnd(int A, Grade grade) {
    const bool right = grade != Grade::Wrong;
    report().lstStatus.push_back(right);
    resultTree().sections.push_back(
        {.id = section().id,
         .section_attempt_data = {.displayed = true,
                                  .time_spent = std::exchange(m_TimeTakenForOneQuestion, 0),
                                  .passed = right,
                                  .user_input = std::to_string(A),
                                  .marks = {.normal = right ? m_NormalAttemp : 0,
                                            .actual_answer = grade == Grade::Bullseye ? m_ActualMul : 0}}});
}

void EstimationManager::RunAfterShowingHint() {
    m_AccurateText->hide(0.1f);
    if (level().won()) {
        start(OnGameover(Outcome::Won));
    } else if (++m_CurruntSectionNo < content->EM.sections.size()) {
        board->GameSetup();
        start(askSection(0.6f));
    } else {
        start(OnGameover(Outcome::Lost));
    }
}

Task EstimationManager::OnGameover(Outcome outcome) {
    answerAwaited_ = false;
    level().end(outcome);
    if (outcome == Outcome::Won) {
        GameOver();
        celebration->GameWinEffect();
        co_await realSeconds(3.3f);
        frame.winPage->setActive(true);
        co_return;
    }
    board->OnGameoverEffect();
    co_await realSeconds(0.7f);
    GameOver();
    endPage().m_gameoverByTime = true;
    frame.lossPage->setActive(true);
}

void EstimationManager::GameOver() {
    GameEndPage& end = endPage();
    end.AccurateAnswer = m_AccurateAswers;
    end.TimeRemaining = truncate(m_TotalTime);
    // The score holds the bullseye marks, and the end page adds them once more as a bonus. Stored star
    // thresholds may count on that.
    end.m_gamescorecount = truncate(m_GameScore);
    end.GetBONUSPoints();
    m_BONUSText->show(bonusText({{"TIME REMAINING BONUS  + ", end.m_RemaningTimePoints},
                                 {"ACCURATE ANSWER BONUS  + ", end.m_AccuratePoints}}));
}

void EstimationManager::UploadJsonDataOnGameover() {
    resultTree().game_id = content->EM.gameid;
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    attempt.displayed = true;
    attempt.time_spent = m_TimeTakenForWholeGame;
    attempt.passed = level().won();
    attempt.correct_count = m_CorrectAnswerCount;
    attempt.star_count = endPage().StarCount;
    attempt.marks.normal = truncate(m_GameScore - m_TotalBonusPoints);
    attempt.marks.actual_answer = truncate(m_TotalBonusPoints);
    attempt.marks.remaining_time = endPage().m_RemaningTimePoints;
}

} // namespace tolvan::estimation
