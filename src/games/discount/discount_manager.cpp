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

DiscountManager::DiscountManager(const Parts& parts)
    : frame_(parts.frame), content_(parts.content), cards_(parts.cards), panel_(parts.panel),
      m_FillerImage(parts.m_FillerImage),
      // The bar empties without a warning. The timer stands under a hint too, though none opens while it
      // runs: a wrong tap and the last card stop it first.
      countdown_(Countdown::Parts{
          .clock = *frame_.clock, .bar = m_FillerImage, .blinkWhile = [] { return false; }}) {}

void DiscountManager::onActivate() {
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = *frame_.clock,
            .refused = [this] { return phase_ != Phase::Open; },
            // Taps stay open under a learning hint, and with them the speedy clock; the hint's own
            // blocker keeps the child's taps off the cards.
            .hints = UnderHints::RunOn,
        });
    listen(content_.onRead, &DiscountManager::GameDataFeeder);
    listen(frame_.play->onClick, [this] { start(StartGame()); });
    listen(cards_.E_Clicked_Event, &DiscountManager::CompareAndReturenGo);
    listen(GameEndPage::_UploadJsonDataNow,
           [this] { results_.DataUploadOnGameOver(level().won(), levelMarks(), *frame_.attempts); });
}

void DiscountManager::lateUpdate() {
    // The speedy clock runs while taps are open, and so it runs on under a learning hint that is still
    // open when the reaction to a wrong tap is over. It stands under the pause.
    if (m_InputEnable())
        panel_.SpeedyMarksCount(frame_.clock->delta(UnderHints::RunOn));
    if (m_BgTimer)
        FillerMethod();
    cards_.allowTaps(m_InputEnable());
    frame_.pause->interactable = phase_ != Phase::Checking;
}

void DiscountManager::GameDataFeeder() {
    cards_.PoolPobjects(content_.m_Sections);
    panel_.HintAndInstructionSetup(section().Question);
}

Task DiscountManager::StartGame() {
    const Limiter& limiter = scoreRules().limiter;
    m_WinAnswerCount = truncate(limiter.questions);
    co_await realSeconds(0.2f);
    panel_.LivesSetup(truncate(limiter.lives));
    co_await realSeconds(0.3f);
    start(GameSetUp());
}

Task DiscountManager::GameSetUp() {
    co_await frame_.clock->untilResumed();
    results_.NewGameHasBeenStarted(*frame_.attempts);
    panel_.RoundtextAnimation(m_CurruntQuestionCount + 1, m_WinAnswerCount);
    cards_.placeCards(section().ItemsList);
    hints().m_hintstructure = section().hint_structure;
    co_await SoundManager::Instance->setQuestionText(panel_.questionText(), section().Question,
                                                     section().AudioUrl);
    co_await OnChangingCardSetup();
}

Task DiscountManager::OnChangingCardSetup() {
    co_await realSeconds(1);
    co_await ShowHint(GameHintMode::introduction);
    cards_.inviteTaps();
    phase_ = Phase::Open;
    // A negative limit gives no time at all, and the section's record then says none was used.
    countdown_.start(std::max(0.f, scoreRules().limiter.time.per_question));
    m_BgTimer = true;
}

Task DiscountManager::StartNewQuestion() {
    panel_.resetSpeedyClock();
    // The section timer starts again when the next section opens.
    tween::fill(m_FillerImage.fill, 1, 0.5f);
    cards_.clearShelves();
    m_CurruntSequenceNo = 1;
    ++m_CurruntQuestionCount;
    co_await realSeconds(0.5f);
    panel_.HintAndInstructionSetup(section().Question);
    co_await realSeconds(1);
    start(GameSetUp());
}

Task DiscountManager::ShowHint(GameHintMode::m_HintMode mode) {
    if (hintMode() != mode || !hints().hasHint())
        co_return;
    co_await frame_.clock->untilResumed();
    hints()._OpenHint();
    // A child who leaves a won level is waiting for the upload, which the hint must not hold up.
    co_await until([this] { return !frame_.clock->hintOpen() || level().leaving(); });
    if (hints().isOpen())
        hints().dismiss();
}

void DiscountManager::CompareAndReturenGo(Card& card) {
    if (!m_InputEnable())
        return;
    cards_.clearWrongMark();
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
    frame_.attempts->record({.id = card.option().id,
                             .data = results_.UpdateJsonDataOnEveryClick(
                                 passed, {.normal = normal, .speedy = panel_.latestSpeedyAward()}),
                             .listed = false});
}

void DiscountManager::CorrectAnswer(Card& card) {
    if (!std::exchange(m_IsLastAnswerWrong, false)) {
        panel_.GameScoreUpdater();
        CollectingEffect::Instance->_ActivateeffectWithXandY(card.object().worldPosition());
    }
    recordTap(card, true);
    ++m_CurruntSequenceNo;
    SoundManager::Instance->_PlayOneShotClip(m_rightANswerClip);
    cards_.take(card);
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
    panel_.LivesAnimation();
    if (panel_.livesLeft() == 0)
        level().end(Outcome::Lost);
    const TaskHandle hint = start(ShowHint(GameHintMode::learning));
    SoundManager::Instance->_PlayOneShotClip(m_wrongAnswerClip);
    cards_.markWrong(card);
    panel_.darkenStall(true);

    co_await realSeconds(0.3f);
    cards_.highlight(m_CurruntSequenceNo);
    co_await realSeconds(1);
    panel_.darkenStall(false);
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
    results_.addTime(std::clamp(countdown_.left(), 0.f, frame_.clock->delta()));
    countdown_.tick();
    // Time that runs out during the check after a right tap ends the section once the check is over.
    if (countdown_.expired() && phase_ == Phase::Open)
        start(TimeOverEffectAndStartNewQuestion());
}

Task DiscountManager::LastCardDoneMoveToNextSection() {
    phase_ = Phase::Closed;
    m_BgTimer = false;
    // The report counts a completed section as one more right answer.
    report().lstStatus.push_back(true);
    co_await ShowHint(GameHintMode::learning);
    panel_.GameScoreUpdater();
    co_await realSeconds(0.2f);
    recordSection();
    start(level().ended() ? OnGameOver() : StartNewQuestion());
}

Task DiscountManager::TimeOverEffectAndStartNewQuestion() {
    phase_ = Phase::Closed;
    m_BgTimer = false;
    SoundManager::Instance->_PlayOneShotClip(m_TimeOverClip);
    panel_.LivesAnimation();
    decide();
    co_await realSeconds(0.2f);
    cards_.throwCardsAway();
    co_await realSeconds(4);
    cards_.clearShelves();
    co_await realSeconds(0.3f);
    start(level().ended() ? OnGameOver() : StartNewQuestion());
}

void DiscountManager::decide() {
    const bool alive = panel_.livesLeft() > 0;
    if (alive && m_AnswerCount >= m_WinAnswerCount)
        level().end(Outcome::Won);
    else if (!alive || m_CurruntQuestionCount + 1 == std::ssize(content_.m_Sections))
        level().end(Outcome::Lost);
}

void DiscountManager::recordSection() {
    results_.UploadDataOnQuestionChange(section().Id, countdown_.limit() - countdown_.left(), levelMarks(),
                                        *frame_.attempts);
}

Task DiscountManager::OnGameOver() {
    panel_.OnGameOverSetData(results_.speedySections());
    co_await realSeconds(1);
    if (!level().won() && !lastCardTaken())
        recordSection();
    (level().won() ? frame_.winPage : frame_.lossPage)->setActive(true);
}

EndGameMarks DiscountManager::levelMarks() const {
    return {.normal = panel_.normalPoints(), .speedy = panel_.speedyPoints()};
}

} // namespace tolvan::discount
