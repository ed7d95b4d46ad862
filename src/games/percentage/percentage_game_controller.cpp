/*
 * Runs the level one question at a time. StartGame starts SetSection as the task asking_, which
 * shows a question, waits for its voice and hint, and then counts down. The submit button and the
 * end of the countdown both lead to SubmitAnswer, which stops that task, judges the answer and
 * starts afterRightAnswer or afterWrongAnswer. These finish in MoveNextQuestion, which starts
 * SetSection again or ends the level. questionno names the current question throughout and moves
 * on only there, so judging and feedback can rely on section().
 */
#include "games/percentage/percentage_game_controller.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/telemetry/telemetry.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/menu_controller.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::percentage {
namespace {

bool hasHintFor(GameHintMode::m_HintMode mode) {
    // Both must hold: the level's hint mode is the one asked about, and the current question has a
    // hint.
    return hintMode() == mode && hints().hasHint();
}

void sendGameEvent(std::string_view event_type) {
    analytics().send("game_event", {{"game_type", "percentage"}, {"set_type", event_type}});
}

void GamePause() {
    sendGameEvent("game_pause");
}

void GameResume() {
    sendGameEvent("game_resume");
}

} // namespace

PercentageGameController::PercentageGameController(const Parts& parts)
    : frame(parts.frame), content_(parts.content), keypad_(parts.keypad), presentation_(parts.presentation),
      btnSubmit(parts.btnSubmit), hearts_(parts.hearts), m_txtTimeLeft(parts.m_txtTimeLeft),
      txtRound(parts.txtRound), m_speedyTime(parts.m_speedyTime), m_BONUS(parts.m_BONUS),
      // By the game's rules the question's time runs on under a hint, and a second that has begun runs
      // to its end under the pause as well.
      countdown_(Countdown::Parts{.clock = *frame.clock, .hints = UnderHints::RunOn, .wholeSeconds = true}) {}

void PercentageGameController::onActivate() {
    listen(frame.play->onClick, &PercentageGameController::StartGame);
    listen(btnSubmit->onClick, &PercentageGameController::SubmitAnswer);
    listen(frame.pause->onClick, GamePause);
    listen(frame.resume->onClick, GameResume);
    listen(HintController::_HintFinished, &PercentageGameController::_OnHintFinishes);
    // The attempts and the outcome are read when the event fires, not when this is set up.
    listen(GameEndPage::_UploadJsonDataNow,
           [this] { results_.UploadDataOnGameOver(frame.attempts, level().won()); });
}

const psections& PercentageGameController::section() const {
    // After a win questionno has already moved past the last question played, so this must not be
    // called any more; at() would throw if the content ends there.
    return sections().at(questionno);
}

void PercentageGameController::StartGame() {
    // This counts questions gone through, right or wrong, and not right answers.
    m_GameWinCount = truncate(scoreRules().limiter.questions);
    hearts_->setUp(truncate(scoreRules().limiter.lives));
    presentation_->open();
    asking_ = start(SetSection());
}

Task PercentageGameController::SetSection() {
    SoundManager::Instance->_PlayOneShotClip(keypad_->m_startGameClip);
    // The sweep is started without waiting for it, so it plays while the next question is set up.
    if (questionno != 0)
        start(presentation_->sweep());
    txtRound->setText(format("Round {}/{}", questionno + 1, m_GameWinCount));
    presentation_->bringQuestion();
    // A task of its own, because the timing for a speedy answer must not wait until the question
    // has been read out.
    speedyClock_ = start(startSpeedyClock());

    hints().m_hintstructure = section().hint_structure;
    // The mode has to be in place first, since SetKeyPade reads it to choose the slot where typing
    // starts.
    keypad_->Mode = section().mode;
    keypad_->SetKeyPade(section().numpad, section().answer);
    // The keys work while the question is still being read out, so SubmitAnswer may stop this task
    // at any of the waits below.
    keypad_->EnableAllButton();

    co_await SoundManager::Instance->setQuestionText(presentation_->questionText(), section().question,
                                                     section().audio_url);
    if (hasHintFor(GameHintMode::introduction)) {
        // The scroll takes every touch well before it shows, so the keys must not look ready.
        keypad_->DisableAllButton();
        co_await ShowHint();
        keypad_->EnableAllButton();
    }
    // Reached only after the voice and any introduction hint, so neither uses up the time for the
    // question.
    co_await UpdateAnsTime();
}

Task PercentageGameController::startSpeedyClock() {
    // The speedy clock is scaled game time, which by the game's rules runs on under the pause and a
    // hint. An answer within the first second must not be timed from the question before.
    AnsStartTime = gameTime().now();
    co_await realSeconds(1);
    // This replaces the first stamp, so the opening second is free: at normal speed an answer
    // given 5 seconds in counts as 4.
    AnsStartTime = gameTime().now();
    presentation_->settle(section().tips);
}

Task PercentageGameController::UpdateAnsTime() {
    countdown_.start(scoreRules().limiter.time.per_question);
    float shown = countdown_.left();
    // Ticked once a frame from this task, so that the first second begins in the very frame in which
    // the countdown starts.
    while (!countdown_.tick()) {
        // The time left moves in whole seconds, so the comparison skips the frames in which the
        // text would stay the same.
        if (const float Qtime = countdown_.left(); Qtime != shown) {
            shown = Qtime;
            // The label stays hidden until the time left drops below 10, so a longer countdown
            // first shows 9.
            if (Qtime < 10) {
                m_txtTimeLeft->object().parent()->setActive(true);
                m_txtTimeLeft->setText(format("{:.0f} SECONDS LEFT", Qtime));
            }
        }
        co_await nextFrame();
    }
    // Running out of time submits whatever has been typed, and it is judged like any other answer.
    SubmitAnswer();
}

Task PercentageGameController::ShowHint() {
    // A hint that falls due under the pause waits for the game to resume.
    co_await frame.clock->untilResumed();
    SoundManager::Instance->_PlayOneShotClip(keypad_->m_openHint, 1);
    hints()._OpenHint();
    co_await frame.clock->untilHintClosed();
}

void PercentageGameController::_OnHintFinishes() {
    SoundManager::Instance->_PlayOneShotClip(keypad_->m_openHint, 1);
}

void PercentageGameController::SubmitAnswer() {
    sendGameEvent("submit_answer");
    // Once an answer is taken asking_ no longer runs, so a second press does nothing until the
    // next question starts.
    if (!frame.clock->running() || !asking_.running())
        return;
    // Whatever of the question is still to come (its tips, its hint, its countdown) must not come now.
    asking_.stop();
    countdown_.stop();
    speedyClock_.stop();
    SoundManager::Instance->StopVoiceAudio();
    m_txtTimeLeft->object().parent()->setActive(false);
    keypad_->DisableAllButton();
    // The follow-up is a new task. When the countdown ran out, this call comes from within
    // asking_, which has just been stopped and could not carry it.
    start(judge() ? afterRightAnswer() : afterWrongAnswer());
}

bool PercentageGameController::judge() {
    // The exact time decides the bonus, while the record keeps whole seconds: 3.8 is recorded as
    // 3.
    const auto elapsed = static_cast<float>(gameTime().now() - AnsStartTime);
    EndGameDataObject attempt{.displayed = true,
                              .time_spent = static_cast<float>(truncate(elapsed)),
                              .user_input = keypad_->typed()};
    // The texts must match character for character, so an answer with an empty slot is wrong.
    attempt.passed = attempt.user_input == section().answer;
    log::debug("{}: answer is {}", section().answer, attempt.passed ? "true" : "Fals");
    if (attempt.passed) {
        const std::optional<int> bonus = speedyBonus(scoreRules().marks.speedy, elapsed);
        attempt.marks = {.normal = truncate(scoreRules().marks.normal.attempt), .speedy = bonus.value_or(0)};
        // The bonus is passed on as an optional, so no bonus stays distinct from a bonus of 0; the
        // record above holds 0 for both.
        results_.ScoreCalculate(attempt.marks.normal, bonus);
        frame.score->show(truncate(results_.m_score));
        if (bonus)
            m_speedyTime->show(format("SPEEDY ANSWER + {}", *bonus), 0.5f);
    }
    // Wrong answers are recorded too, and before the follow-up task can end the level.
    frame.attempts->record({.id = section().id, .data = attempt});
    return attempt.passed;
}

Task PercentageGameController::afterRightAnswer() {
    SoundManager::Instance->_PlayOneShotClip(keypad_->m_trueClip);
    CollectingEffect::Instance->_Activateeffect(presentation_->burstPosition());
    if (CheckSectionCompleteOrNot(questionno)) {
        co_await GameEndController(Outcome::Won);
        co_return;
    }
    // From here on, leaving must not lose a win.
    if (const std::optional<Outcome> outcome = outcomeWith(hearts_->left()))
        level().end(*outcome);
    co_await presentation_->celebrate(keypad_->slots());
    co_await frame.clock->untilResumed();
    MoveNextQuestion();
}

Task PercentageGameController::afterWrongAnswer() {
    SoundManager::Instance->_PlayOneShotClip(keypad_->m_WrongClip);
    // The end of the level takes hints away, so a loss waits for a hint that is due. A win does not:
    // leaving during the hint would lose it.
    const std::optional<Outcome> outcome = outcomeWith(hearts_->left() - 1);
    const bool hintFollows = hasHintFor(GameHintMode::learning) && outcome != Outcome::Won;
    if (outcome && !hintFollows)
        level().end(*outcome);
    co_await presentation_->showCorrectAnswer(section().answer);
    // The outcome above already counted this heart as gone. With one heart left it was worked out
    // for 0, and from here left() agrees, so MoveNextQuestion comes to the same result.
    hearts_->loseOne();
    if (hintFollows)
        co_await ShowHint();
    co_await frame.clock->untilResumed();
    MoveNextQuestion();
}

void PercentageGameController::MoveNextQuestion() {
    const std::optional<Outcome> outcome = outcomeWith(hearts_->left());
    if (outcome != Outcome::Lost) {
        // A loss keeps questionno and leaves the question on show; a win moves on like any other
        // question.
        ++questionno;
        callAfter(0.3f, [this] { m_speedyTime->hide(0.5f); });
        presentation_->leaveQuestion(outcome.has_value());
    }
    // When the level is over asking_ is not started again, so SubmitAnswer ignores later presses.
    if (outcome)
        start(GameEndController(*outcome));
    else
        asking_ = start(SetSection());
}

bool PercentageGameController::CheckSectionCompleteOrNot(int question) const {
    // The level is complete at its limit or when the content runs out, whichever comes first: with
    // a limit of 10 and 6 questions, it is complete at 6.
    return question >= m_GameWinCount || question == std::ssize(sections());
}

std::optional<Outcome> PercentageGameController::outcomeWith(int lives) const {
    // Lives are checked first, so losing the last heart on the last question is a loss.
    if (lives <= 0)
        return Outcome::Lost;
    // Looks one ahead, because questionno still names the question just answered. With a limit of
    // 5, the last one has index 4 and the check is made for 5.
    if (CheckSectionCompleteOrNot(questionno + 1))
        return Outcome::Won;
    return std::nullopt;
}

Task PercentageGameController::GameEndController(Outcome outcome) {
    // Mostly this repeats an outcome that was set when the answer was judged. After a loss that
    // waited for its hint, it is the first time the level is told.
    level().end(outcome);
    // The end page gets its numbers before the wait, so they are in place when the page is shown.
    GameendPageDataFeeder();
    co_await realSeconds(level().won() ? 1.5f : 0.5f);
    (level().won() ? frame.winPage : frame.lossPage)->setActive(true);
}

void PercentageGameController::GameendPageDataFeeder() {
    const EndCounts counts{.score = truncate(results_.m_score),
                           .livesLeft = hearts_->left(),
                           .speedyAnswers = results_.speedyquestionCount,
                           .speedyPoints = results_.speedyquestion};
    // The bonus for remaining lives is worked out by the end page, so the counts must go in before
    // the text below can be put together.
    const Bonuses bonuses = endPage().setCounts(counts);
    m_speedyTime->hide();
    m_BONUS->show(bonusText({{"SPEEDY ANSWER BONUS + ", counts.speedyPoints},
                             {"LIVE REMAINING BONUS + ", bonuses.remainingLives}}),
                  0.3f);
}

} // namespace tolvan::percentage
