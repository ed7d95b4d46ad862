#include "games/discount/discount_manager.h"

#include "engine/scene/time.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::discount {

void DiscountManager::onActivate() {
    listen(content->onRead, &DiscountManager::GameDataFeeder);
    listen(frame.play->onClick, [this] { start(StartGame()); });
    listen(cards->E_Clicked_Event, &DiscountManager::CompareAndReturenGo);
    listen(GameEndPage::_UploadJsonDataNow,
           [this] { results_.DataUploadOnGameOver(level().won(), levelMarks()); });
}

void DiscountManager::lateUpdate() {
    if (m_InputEnable())
        panel->SpeedyMarksCount();
    if (m_BgTimer && !paused())
        FillerMethod();
    cards->allowTaps(m_InputEnable());
    frame.pause->interactable = phase_ != Phase::Checking;
}

bool DiscountManager::m_InputEnable() const {
    return phase_ == Phase::Open && !paused();
}

void DiscountManager::GameDataFeeder() {
    cards->PoolPobjects(content->m_Sections);
    panel->HintAndInstructionSetup(section().Question);
}

Task DiscountManager::StartGame() {
    const Limiter& limiter = scoreRules().limiter;
    m_TotalTime = m_PercentageCounter = limiter.time.per_question;
    m_WinAnswerCount = truncate(limiter.questions);
    co_await realSeconds(0.2f);
    panel->LivesSetup(truncate(limiter.lives));
    co_await realSeconds(0.3f);
    start(GameSetUp());
}

Task DiscountManager::GameSetUp() {
    co_await untilResumed();
    results_.NewGameHasBeenStarted();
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
    m_BgTimer = true;
}

Task DiscountManager::StartNewQuestion() {
    panel->m_SpeedyTimer = 0;
    m_TotalTime = m_PercentageCounter;
    tween::fill(m_FillerImage, 1, 0.5f);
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
    co_await untilResumed();
    hints()._OpenHint();
    // A child who leaves a won level is waiting for the upload, which the hint must not hold up.
    co_await until([] { return !hints().isOpen() || level().leaving(); });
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
    results_.UpdateJsonDataOnEveryClick(card.option().id, passed,
                                        {.normal = normal, .speedy = panel->latestSpeedyAward()});
    report().lstStatus.push_back(passed);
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
    const float delta = std::clamp(m_TotalTime, 0.f, gameTime().delta());
    m_TotalTime -= delta;
    results_.addTime(delta);
    m_FillerImage->fillAmount = m_TotalTime > 0 ? m_TotalTime / m_PercentageCounter : 0;
    if (m_TotalTime <= 0 && phase_ == Phase::Open)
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
    results_.UploadDataOnQuestionChange(section().Id, m_PercentageCounter - m_TotalTime, levelMarks());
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
