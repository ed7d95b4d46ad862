/*
 * Runs the level as a loop of tasks. present brings on a sentence and opens judgement, and a press
 * on either button goes to judge, which records it, moves the boat and starts the next step:
 * another sentence, a tip or the end. The flag awaitingJudgement_ feeds the input gate, and the
 * gate decides whether presses count and whether update lets time run. Either judge or update ends
 * the level, through endLevel.
 */
#include "games/diction/answer_button.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/menu_controller.h"
#include "services/sound_manager.h"

namespace tolvan::diction {
namespace {

/// In world units.
constexpr float finishLine = 2;
// Shorter streaks are still counted by the attempts, but not announced.
constexpr int shortestShownStreak = 3;

} // namespace

AnswerButton::AnswerButton(const Parts& parts)
    : frame(parts.frame), DMObj(parts.DMObj), animation(parts.animation), m_CurruntText(parts.m_CurruntText),
      m_ValidButton(parts.m_ValidButton), m_ErrorButton(parts.m_ErrorButton), m_tips(parts.m_tips),
      clock(parts.clock), m_txtConcistencyBONUS(parts.m_txtConcistencyBONUS) {}

void AnswerButton::onActivate() {
    // Made on the first activation only, so activating again does not add a second gate.
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = frame.clock,
            .padlock = clock->padlock(),
            .locked = [this] { return tipShown_; },
            .refused = [this] { return !awaitingJudgement_; },
            // The padlock speaks only of the clock standing for a tip.
            .padlockUnderPause = false,
        });
    listen(frame.play->onClick, &AnswerButton::GameStart);
    listen(m_ValidButton->button().onClick, &AnswerButton::ValidMethod);
    listen(m_ErrorButton->button().onClick, &AnswerButton::ErrorMethod);
    listen(m_tips->continueButton().onClick, &AnswerButton::HideHint);
    listen(GameEndPage::_UploadJsonDataNow, [this] { results_.UploadGameOverData(*frame.attempts); });
}

// The limits are read from the score rules when Play is pressed, and emplace gives the level a
// fresh countdown.
void AnswerButton::GameStart() {
    const Score_algo& rules = scoreRules();
    countdown_.emplace(Countdown::Parts{.clock = frame.clock});
    countdown_->start(rules.limiter.time.per_game);
    m_normalAttempt = rules.marks.normal.attempt;
    m_WinCount = truncate(rules.limiter.questions);
    start(present(0));
}

Task AnswerButton::present(float wait) {
    co_await realSeconds(wait);
    // If the clock was paused during the wait, the next sentence holds back until it resumes.
    co_await frame.clock->untilResumed();
    co_await m_CurruntText->TextAnimation();

    // The counter keeps rising while the remainder wraps: three sentences come as 0, 1, 2, 0. The
    // list must not be empty.
    current_ = m_TextChanger++ % DMObj->sections.size();
    // The hints are set together with the sentence, so that they match the one in view.
    hints().m_hintstructure = sentence().hint_structure;
    m_CurruntText->slideIn();
    Task reading = SoundManager::Instance->setQuestionText(m_CurruntText->text(), sentence().question,
                                                           sentence().audio_url);
    // Judgement opens only after the reading task is done and a short pause has passed, so the
    // reading costs the player no time.
    co_await reading;
    co_await realSeconds(0.4f);
    awaitJudgement(true);
}

void AnswerButton::awaitJudgement(bool awaited) {
    awaitingJudgement_ = awaited;
    m_ValidButton->offer(awaited);
    m_ErrorButton->offer(awaited);
}

bool AnswerButton::m_InputEnable() const {
    return gate_->accepts();
}

void AnswerButton::update() {
    // The animation is told in every frame, before the early return, so that it also learns when
    // input closes.
    animation->row(m_InputEnable());
    if (!m_InputEnable())
        return;
    // The rule looks at the time left before it counts this frame's, so the level is lost in the frame
    // after the one in which the time ran out.
    if (countdown_->expired()) {
        // Closing judgement makes the gate refuse, so later frames do not start endLevel again.
        awaitJudgement(false);
        start(endLevel(Outcome::Lost, 0));
        return;
    }
    results_.addTime(frame.clock->delta());
    countdown_->tick();
    clock->show(countdown_->fraction());
}

void AnswerButton::judge(bool valid, JudgementButton& pressed) {
    if (!m_InputEnable())
        return;
    // Comes first among the effects, so a second press on either button finds the gate shut.
    awaitJudgement(false);
    // Pressing the error button on a false sentence is also right, and the card then shows the
    // corrected sentence.
    const bool right = valid == sentence().answer;
    // The attempt has to be recorded before CheckGameDone, which counts the right answers
    // including this one.
    record(right);
    // The boat is tested where it stood before this judgement, so it takes one more after its arrival.
    const bool done = CheckGameDone();
    if (right) {
        animation->CorrectAnswerAnimation(pressed);
        animation->BoatMovement();
        if (!valid)
            m_CurruntText->correctTo(sentence().corrected());
    } else {
        animation->WrongAnswerAnimation(pressed);
        animation->BoatBackMovement();
    }

    // Tested before right or wrong, so once the boat is past the finish line even a wrong
    // judgement wins the level.
    if (done)
        start(endLevel(Outcome::Won, 1));
    else if (right)
        start(present(3));
    else
        start(hintMode() == GameHintMode::practice ? showTip() : afterTip());
}

void AnswerButton::record(bool right) {
    frame.attempts->record({.id = sentence().id, .data = results_.judged(right, m_normalAttempt)});
    if (right)
        frame.score->countTo(results_.score());
    if (const int streak = frame.attempts->streak(); streak >= shortestShownStreak)
        m_txtConcistencyBONUS->show(format("CONSISTENCY BONUS +{}", streak));
}

bool AnswerButton::CheckGameDone() const {
    // With m_WinCount at 10, the eleventh right answer wins.
    return frame.attempts->rightAnswers() > m_WinCount || animation->boatX() >= finishLine;
}

Task AnswerButton::showTip() {
    co_await realSeconds(0.8f);
    co_await frame.clock->untilResumed();
    // Locks the gate until HideHint clears the flag. The card and buttons hidden here are brought
    // back there too.
    tipShown_ = true;
    m_CurruntText->object().setActive(false);
    animation->showButtons(false);
    m_tips->open(sentence().corrected(), !sentence().answer, sentence().hint.solution);
}

void AnswerButton::HideHint() {
    tipShown_ = false;
    m_tips->close();
    animation->showButtons(true);
    m_CurruntText->object().setActive(true);
    start(afterTip());
}

Task AnswerButton::afterTip() {
    co_await realSeconds(1);
    // Together with the second above, 1.8 seconds pass before the next sentence starts to replace
    // this one.
    co_await present(0.8f);
}

Task AnswerButton::endLevel(Outcome outcome, float delay) {
    // If the level does not accept the outcome, no end page is filled or opened.
    if (!level().end(outcome))
        co_return;
    co_await realSeconds(delay);
    // The bonuses are worked out before the end screen opens, so that it has its figures.
    SetGameEndPageData();
    co_await animation->OpenGameEndScreen(outcome);
}

void AnswerButton::SetGameEndPageData() {
    const Bonuses bonuses = results_.fillEndPage(*frame.attempts, countdown_->left());
    std::string text = bonusText(
        {{"CONSISTENCY BONUS + ", bonuses.consistency}, {"TIME REMAINING BONUS + ", bonuses.remainingTime}});
    // With no bonus to report, the announcer keeps what it already shows.
    if (text.empty())
        return;
    // A streak that earned no points stays on show.
    if (const std::string streak = m_txtConcistencyBONUS->text(); bonuses.consistency <= 0 && !streak.empty())
        text = streak + '\n' + text;
    m_txtConcistencyBONUS->show(std::move(text));
}

} // namespace tolvan::diction
