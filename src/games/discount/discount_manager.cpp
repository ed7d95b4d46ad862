#include "games/discount/discount_manager.h"

#include "engine/scene/time.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::discount {

void DiscountManager::onActivate() {
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = frame.clock,
            .refused = [this] { return phase_ != Phase::Open; },
            // Taps stay open under a learning hint, and with them the speedy clock; the hint's own
            // blocker keeps the child's taps off the cards.
            .hints = UnderHints::RunOn,
        });
    listen(content->onRead, &DiscountManager::GameDataFeeder);
    listen(frame.play->onClick, [this] { start(StartGame()); });
    listen(cards->E_Clicked_Event, &DiscountManager::CompareAndReturenGo);
    listen(GameEndPage::_UploadJsonDataNow,
           [this] { results_.DataUploadOnGameOver(level().won(), levelMarks(), *frame.attempts); });
}

void DiscountManager::lateUpdate() {
    if (m_InputEnable())
        panel->SpeedyMarksCount(frame.clock->delta(UnderHints::RunOn));
    if (m_BgTimer)
        FillerMethod();
    cards->allowTaps(m_InputEnable());
    frame.pause->interactable = phase_ != Phase::Checking;
}

void DiscountManager::GameDataFeeder() {
    cards->PoolPobjects(content->m_Sections);
    panel->HintAndInstructionSetup(section().Question);
}

Task DiscountManager::StartGame() {
    const Limiter& limiter = scoreRules().limiter;
    // The bar empties without a warning. The timer stands under a hint too, though none opens while it
    // runs: a wrong tap and the last card stop it first.
    countdown_.emplace(
        Countdown::Parts{.clock = frame.clock, .bar = m_FillerImage, .blinkWhile = [] { return false; }});
    m_WinAnswerCount = truncate(limiter.questions);
    co_await realSeconds(0.2f);
    panel->LivesSetup(truncate(limiter.lives));
    co_await realSeconds(0.3f);
    start(GameSetUp());
}

Task DiscountManager::GameSetUp() {
    co_await frame.clock->untilResumed();
    results_.NewGameHasBeenStarted(*frame.attempts);
    panel->RoundtextAnimation(m_CurruntQuestionCount + 1, m_WinAnswerCount);
    cards->placeCards(section().ItemsList);
    hints().m_hintstructure = section().hint_structure;
    co_await SoundManager::Instance->setQuestionText(panel->m_InstructionText, section().Question,
                                                     section().AudioUrl);
    co_await OnChangingCardSetup();
}

Task DiscountManager::OnChangingCardSetup() {
    co_await realSeconds(1);
    co_await ShowHint(GameHintMode::introduction);
    cards->inviteTaps();
    phase_ = Phase::Open;
    // A negative limit gives no time at all, and the section's record then says none was used.
    countdown_->start(std::max(0.f, scoreRules().limiter.time.per_question));
    m_BgTimer = true;
}

Task DiscountManager::StartNewQuestion() {
    panel->m_SpeedyTimer = 0;
    // The section timer starts again when the next section opens.
    tween::fill(m_FillerImage.fill, 1, 0.5f);
    cards->clearShelves();
    m_CurruntSequenceNo = 1;
    ++m_CurruntQuestionCount;
    co_await realSeconds(0.5f);
    panel->HintAndInstructionSetup(section().Question);
    co_await realSeconds(1);
    start(GameSetUp());
}

Task DiscountManager::ShowHint(GameHintMode::m_HintMode mode) {
    if (hintMode() != mode || !hints().hasHint())
        co_return;
    co_await frame.clock->untilResumed();
    hints()._OpenHint();
    // A child who leaves a won level is waiting for the upload, which the hint must not hold up.
    co_await until([this] { return !frame.clock->hintOpen() || level().leaving(); });
    if (hints().isOpen())
        hints().dismiss();
}

void DiscountManager::CompareAndReturenGo(Card& card) {
    if (!m_InputEnable())
        return;
    cards->clearWrongMark();
    if (card.option().Sequence == m_CurruntSequenceNo) {
        CorrectAnswer(card);
    } else {
        recordTap(card, false);
        start(WrongAnim(card));
    }
}

void DiscountManager::recordTap(const Card& card, bool passed) {
    const int normal = passed ? truncate(scoreRules().marks.normal.attempt) : 0;
    // The content report has no rows for this game.
    frame.attempts->record({.id = card.option().id,
                            .data = results_.UpdateJsonDataOnEveryClick(
                                passed, {.normal = normal, .speedy = panel->latestSpeedyAward()}),
                            .listed = false});
}

void DiscountManager::CorrectAnswer(Card& card) {
    if (!std::exchange(m_IsLastAnswerWrong, false)) {
        panel->GameScoreUpdater();
        CollectingEffect::Instance->_ActivateeffectWithXandY(card.object().worldPosition());
    }
    recordTap(card, true);
    ++m_CurruntSequenceNo;
    SoundManager::Instance->_PlayOneShotClip(m_rightANswerClip);
    cards->take(card);
    start(CheckForGameOver());
}

Task DiscountManager::CheckForGameOver() {
    phase_ = Phase::Checking;
    if (lastCardTaken()) {
        ++m_AnswerCount;
        decide();
        co_await realSeconds(0.1f);
        co_await LastCardDoneMoveToNextSection();
    } else {
        co_await realSeconds(0.2f);
        phase_ = Phase::Open;
        m_BgTimer = true;
    }
}

Task DiscountManager::WrongAnim(Ref<Card> card) {
    phase_ = Phase::Closed;
    m_BgTimer = false;
    m_IsLastAnswerWrong = true;
    panel->LivesAnimation();
    if (panel->livesLeft() == 0)
        level().end(Outcome::Lost);
    const TaskHandle hint = start(ShowHint(GameHintMode::learning));
    SoundManager::Instance->_PlayOneShotClip(m_wrongAnswerClip);
    cards->markWrong(card);
    tween::fade(panel->m_DarkWrongBackground, 0.5f, 0.3f, {.ease = Ease::Linear});

    co_await realSeconds(0.3f);
    cards->highlight(m_CurruntSequenceNo);
    co_await realSeconds(1);
    tween::fade(panel->m_DarkWrongBackground, 0, 0.3f, {.ease = Ease::Linear});
    co_await realSeconds(0.5f);

    if (level().ended()) {
        co_await hint;
        co_await OnGameOver();
    } else {
        co_await realSeconds(0.2f);
        phase_ = Phase::Open;
    }
}

void DiscountManager::FillerMethod() {
    results_.addTime(std::clamp(countdown_->left(), 0.f, frame.clock->delta()));
    countdown_->tick();
    // Time that runs out during the check after a right tap ends the section once the check is over.
    if (countdown_->expired() && phase_ == Phase::Open)
        start(TimeOverEffectAndStartNewQuestion());
}

Task DiscountManager::LastCardDoneMoveToNextSection() {
    phase_ = Phase::Closed;
    m_BgTimer = false;
    // The report counts a completed section as one more right answer.
    report().lstStatus.push_back(true);
    co_await ShowHint(GameHintMode::learning);
    panel->GameScoreUpdater();
    co_await realSeconds(0.2f);
    recordSection();
    start(level().ended() ? OnGameOver() : StartNewQuestion());
}

Task DiscountManager::TimeOverEffectAndStartNewQuestion() {
    phase_ = Phase::Closed;
    m_BgTimer = false;
    SoundManager::Instance->_PlayOneShotClip(m_TimeOverClip);
    panel->LivesAnimation();
    decide();
    co_await realSeconds(0.2f);
    cards->throwCardsAway();
    co_await realSeconds(4);
    cards->clearShelves();
    co_await realSeconds(0.3f);
    start(level().ended() ? OnGameOver() : StartNewQuestion());
}

void DiscountManager::decide() {
    const bool alive = panel->livesLeft() > 0;
    if (alive && m_AnswerCount >= m_WinAnswerCount)
        level().end(Outcome::Won);
    else if (!alive || m_CurruntQuestionCount + 1 == std::ssize(content->m_Sections))
        level().end(Outcome::Lost);
}

void DiscountManager::recordSection() {
    results_.UploadDataOnQuestionChange(section().Id, countdown_->limit() - countdown_->left(), levelMarks(),
                                        *frame.attempts);
}

Task DiscountManager::OnGameOver() {
    panel->OnGameOverSetData(results_.speedySections());
    co_await realSeconds(1);
    if (!level().won() && !lastCardTaken())
        recordSection();
    (level().won() ? frame.winPage : frame.lossPage)->setActive(true);
}

EndGameMarks DiscountManager::levelMarks() const {
    return {.normal = panel->normalPoints(), .speedy = panel->speedyPoints()};
}

} // namespace tolvan::discount
