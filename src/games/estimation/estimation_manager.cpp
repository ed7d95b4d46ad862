/*
 * Runs the level from Play to the end page. PlayButton reads the rules and asks the first section;
 * askSection opens it for an answer, and the marker's release starts checkAnswer, which grades,
 * records and shows the result. RunAfterShowingHint then asks the next section or starts
 * OnGameover. The steps are tasks with waits between them, so answerAwaited_ and m_Paused tell the
 * gate whether the marker may move and time may run.
 */
#include "games/estimation/estimation_manager.h"

#include "engine/base/format.h"
#include "engine/scene/input.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "services/sound_manager.h"

namespace tolvan::estimation {

EstimationManager::EstimationManager(Parts parts)
    : frame(std::move(parts.frame)), content(parts.content), board(parts.board), marker(parts.marker),
      panel(parts.panel), celebration(parts.celebration), timer(std::move(parts.timer)),
      m_AccurateText(parts.m_AccurateText), m_BONUSText(parts.m_BONUSText), m_LockImage(parts.m_LockImage),
      m_onBullsEyeClip(std::move(parts.m_onBullsEyeClip)), m_onNiceClip(std::move(parts.m_onNiceClip)),
      m_wrongClip(std::move(parts.m_wrongClip)) {}

void EstimationManager::onActivate() {
    // The component may be activated more than once, but needs a single gate.
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = frame.clock,
            .padlock = m_LockImage,
            // The padlock speaks only of the pause and a hint; between two answers the marker is
            // parked, and after Resume the finger that pressed it must leave first.
            .refused = [this] { return !answerAwaited_ || m_Paused; },
        });
    listen(frame.play->onClick, &EstimationManager::PlayButton);
    listen(frame.pause->onClick, &EstimationManager::OnPause);
    // The handle is kept so that OnPause can stop a resume that is still waiting.
    listen(frame.resume->onClick, [this] { resuming_ = start(OnResume()); });
    listen(marker->onTouched, [this] { board->OnClickStart(); });
    listen(marker->onReleased, [this] { start(checkAnswer()); });
    listen(GameEndPage::_UploadJsonDataNow, &EstimationManager::UploadJsonDataOnGameover);
}

void EstimationManager::update() {
    if (!gate_->accepts())
        return;
    // A release in the very frame in which the time would run out still counts.
    marker->TouchControl();
    // A release in TouchControl starts checkAnswer, which clears this flag. Testing it here keeps
    // the countdown from ending the level on top of that answer.
    if (answerAwaited_)
        countDown();
}

void EstimationManager::PlayButton() {
    const Score_algo& rules = scoreRules();
    // Nothing may tick or read the countdown before this, as it is empty until Play.
    countdown_.emplace(Countdown::Parts{.clock = frame.clock, .bar = timer});
    countdown_->start(rules.limiter.time.per_game);
    // This counts right answers, nice ones included, and not the questions asked.
    m_WinQuestionCount = truncate(rules.limiter.questions);
    m_NormalAttemp = truncate(rules.marks.normal.attempt);
    m_ActualMul = truncate(rules.marks.actual_answer);
    board->dots().AnswerCountObjectGenration(m_WinQuestionCount);
    start(askSection(0.4f));
}

void EstimationManager::OnPause() {
    // Without this, a resume still waiting for the finger to lift would clear m_Paused while the
    // game is paused again.
    resuming_.stop();
    m_Paused = true;
}

Task EstimationManager::OnResume() {
    // A drag cut off by the pause is forgotten, so it cannot go on or be graded after Resume.
    marker->OnResumeRestValue();
    co_await SetInput();
    // Cleared last, so the gate stays shut until the finger has been lifted.
    m_Paused = false;
}

Task EstimationManager::askSection(float delay) {
    co_await realSeconds(delay);
    co_await frame.clock->untilResumed();
    SetupData();

    // The first question does not wait for its labels, unless a hint is to come.
    const bool introduction = hintMode() == GameHintMode::introduction;
    if (introduction || m_CurruntSectionNo > 0)
        co_await realSeconds(0.6f);
    // A finger still down from the last question or from Play must not begin a drag.
    co_await SetInput();
    if (introduction && hints().hasHint()) {
        co_await realSeconds(1);
        co_await ShowHint();
        // The hint was closed by a touch, so the finger has to leave once more.
        co_await SetInput();
    }
    // Set after the last wait, because from here on the marker moves and the time counts.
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

// Waits out a pause before opening, so the hint does not come up over it. A section without a hint
// returns at once.
Task EstimationManager::ShowHint() {
    co_await frame.clock->untilResumed();
    if (!hints().hasHint())
        co_return;
    hints()._OpenHint();
    co_await frame.clock->untilHintClosed();
}

// Called while an answer is awaited, so the time spent on showing answers and reading notes is
// charged neither to the question nor to the level.
void EstimationManager::countDown() {
    const float delta = frame.clock->delta();
    m_TimeTakenForOneQuestion += delta;
    m_TimeTakenForWholeGame += delta;
    if (countdown_->tick())
        start(OnGameover(Outcome::Lost));
}

Task EstimationManager::checkAnswer() {
    // Shuts the gate at once: the countdown stands still and a second release cannot be graded
    // while this one is shown.
    answerAwaited_ = false;
    frame.pause->interactable = false;
    // Read before the marker is parked, since the answer is nothing but its height.
    const int A = marker->CheckNearestPoint();
    const Grade grade = gradeOf(A, section().n_line.ans.Index);
    // The comparison adds 1 for a bullseye and 0 otherwise.
    m_AccurateAswers += grade == Grade::Bullseye;
    // Recorded before the count of right answers is tested below, so that this answer can be the
    // one that wins.
    UpdateJsonDataOnQuestionEnd(A, grade);
    // From here on, leaving must not lose the win. The right answers are `m_CorrectAnswerCount`.
    if (frame.attempts->rightAnswers() >= m_WinQuestionCount)
        level().end(Outcome::Won);

    co_await realSeconds(0.4f);
    showAnswer(grade);
    // The note covers the line, so the right point stays until the child has read it, which may take long.
    frame.pause->interactable = MenuController::Instance->noteOpen();
    // Without a note this passes straight on. Leaving the level also ends the wait, as the note
    // might then never be closed.
    co_await until([] { return !MenuController::Instance->noteOpen() || level().leaving(); });
    co_await realSeconds(1.8f);
    // The panel goes first and gets its moment to vanish; after that the marker returns to its
    // place and the board loses the colour of the grade.
    panel->hide();
    co_await realSeconds(0.7f);
    marker->park();
    board->fadeToWhite(0.3f);

    frame.pause->interactable = true;
    // No hint follows an answer once the level has ended, as there is no further question for it
    // to help with.
    if (grade == Grade::Wrong && hintMode() == GameHintMode::learning && !level().ended())
        co_await ShowHint();
    co_await frame.clock->untilResumed();
    RunAfterShowingHint();
}

// Shows the grade on the board and the panel, then plays its sound and gives its marks or its
// note. The marker is merely faded, so its height and position still hold for the panel and the
// collecting effect.
void EstimationManager::showAnswer(Grade grade) {
    const answer& right = section().n_line.ans;
    marker->fadeOut();
    board->showGrade(grade);
    // The index becomes a height on the line: point 14 at a pitch of 30 lies at 420.
    panel->MoveActualSumObject(grade, right, right.Index * board->line().pitch(), marker->height());

    SoundManager& sound = SoundManager::Instance;
    switch (grade) {
    case Grade::Bullseye:
        sound._PlayOneShotClip(m_onBullsEyeClip);
        GameScoreUpdater(m_NormalAttemp, m_ActualMul);
        m_AccurateText->show(format("ACCURATE RESPONSE + {}", m_ActualMul), 0.1f);
        // Started as a task of its own, so its one-second wait does not hold up the answer.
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
    // The leading 0.0 makes the whole sum a double, so two large int marks cannot overflow. The
    // bonus is also part of m_GameScore, which is why the upload subtracts it again.
    m_GameScore += 0.0 + Adder + bonus;
    frame.score->countTo(truncate(m_GameScore));
    CollectingEffect::Instance->_Activateeffect(marker->object().worldPosition());
}

// Stores one answer with its marks. The exchange hands over the question's time and sets it to 0,
// so the next question starts from nothing.
void EstimationManager::UpdateJsonDataOnQuestionEnd(int A, Grade grade) {
    const bool right = grade != Grade::Wrong;
    // The game adds no rows to the content report.
    frame.attempts->record({.id = section().id,
                            .data = {.displayed = true,
                                     .time_spent = std::exchange(m_TimeTakenForOneQuestion, 0),
                                     .passed = right,
                                     .user_input = std::to_string(A),
                                     .marks = {.normal = right ? m_NormalAttemp : 0,
                                               .actual_answer = grade == Grade::Bullseye ? m_ActualMul : 0}},
                            .listed = false});
}

void EstimationManager::RunAfterShowingHint() {
    m_AccurateText->hide(0.1f);
    // The win is tested first, so that a winning answer to the last section is not taken for
    // running out of them.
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
    // Needed when time runs out, as checkAnswer has not closed the question in that case.
    answerAwaited_ = false;
    level().end(outcome);
    if (outcome == Outcome::Won) {
        GameOver(outcome);
        celebration->GameWinEffect();
        // Longer than the two seconds for which the target's rings turn, so the page does not cut
        // them short.
        co_await realSeconds(3.3f);
        frame.winPage->setActive(true);
        co_return;
    }
    board->OnGameoverEffect();
    co_await realSeconds(0.7f);
    GameOver(outcome);
    frame.lossPage->setActive(true);
}

void EstimationManager::GameOver(Outcome outcome) {
    // The score holds the bullseye marks, and the end page adds them once more as a bonus. Stored star
    // thresholds may count on that.
    const Bonuses bonuses = endPage().setCounts({.score = truncate(m_GameScore),
                                                 .accurateAnswers = m_AccurateAswers,
                                                 .secondsLeft = truncate(countdown_->left()),
                                                 // Running out of sections is told as a time-out too.
                                                 .timedOut = outcome == Outcome::Lost});
    m_BONUSText->show(bonusText({{"TIME REMAINING BONUS  + ", bonuses.remainingTime},
                                 {"ACCURATE ANSWER BONUS  + ", bonuses.accurateAnswers}}));
}

// Fills the result when the end page asks for it. The score is split back into its parts: three
// right answers at 10 marks with one bullseye at 5 extra make 35, uploaded as 30 normal and 5 for
// the bullseye.
void EstimationManager::UploadJsonDataOnGameover() {
    GameData& tree = resultTree();
    tree.game_id = content->EM.gameid;
    tree.sections = frame.attempts->answerRecords();
    EndGameDataObject& attempt = tree.game_attempt_data;
    frame.attempts->fillLevelRecord(attempt, level().won());
    attempt.time_spent = m_TimeTakenForWholeGame;
    attempt.marks.normal = truncate(m_GameScore - m_TotalBonusPoints);
    attempt.marks.actual_answer = truncate(m_TotalBonusPoints);
    attempt.marks.remaining_time = endPage().m_RemaningTimePoints;
}

} // namespace tolvan::estimation
