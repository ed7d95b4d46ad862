/*
 * Runs the rules of the level as a cycle of phases. The play button shows the first card, a tap on
 * a card builds that section's bubbles, and a tick every few seconds adds points and sends up the
 * next bubble. When all have gone, the section is recorded and the school crosses before the next
 * card or the win. Time running out, the last life lost and the last section done all lead to
 * endLevel(), which lets just the first outcome count.
 */
#include "games/tapping/tapping_game_controller.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/menu_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::tapping {
namespace {

constexpr float tickSeconds = 3;

float GameTime() {
    return scoreRules().limiter.time.per_game;
}

/// Points for each tick.
int GameScore() {
    return truncate(scoreRules().marks.normal.time);
}

bool hasHintIn(GameHintMode::m_HintMode mode) {
    return hintMode() == mode && hints().hasHint();
}

} // namespace

TappingGameController::TappingGameController(const Parts& parts)
    : frame(parts.frame), content_(parts.content), stillness_(parts.stillness),
      GamePlayFirstScreen(parts.GamePlayFirstScreen), GamePlayScreen(parts.GamePlayScreen),
      BuboollsContainer(parts.BuboollsContainer), BuboollsPrefeb(parts.BuboollsPrefeb),
      BigFishies(parts.BigFishies), Fishies(parts.Fishies), particales(parts.particales),
      LifeImages(parts.LifeImages), TimerBar(parts.TimerBar), txtSpeedy(parts.txtSpeedy),
      m_startTapClip(parts.m_startTapClip) {}

// Play does not begin here: this connects the buttons, the hints and the upload, and the rest
// waits for those events.
void TappingGameController::onActivate() {
    TimerBar.show(0);
    listen(frame.play->onClick, &TappingGameController::OnPlayButton);
    listen(GamePlayFirstScreen->tapTarget().onClick, [this] { start(StartGame()); });
    listen(HintController::_HintFinished, &TappingGameController::_OnFinishHint);
    listen(GameEndPage::_UploadJsonDataNow, [this] { UploadGameData(); });
}

void TappingGameController::OnPlayButton() {
    // The countdown exists from here on. The update reads it in a section, which cannot start
    // before this.
    countdown_.emplace(Countdown::Parts{.clock = frame.clock});
    countdown_->start(GameTime());
    LifeImages->setUp(truncate(scoreRules().limiter.lives));
    particales->setActive(true);
    GamePlayFirstScreen->show(sections().at(questionno), 0.3f);
}

Task TappingGameController::StartGame() {
    SoundManager::Instance->_PlayOneShotClip(m_startTapClip);
    index = fishno = 0;
    // All bubbles of the section are built at once but stay inactive. The list is empty at this
    // point, because the previous section's end cleared it, so the names count from 0.
    for (const options& option : sections().at(questionno).option) {
        FishDetails& bubble = BuboollsPrefeb(BuboollsContainer->object(), *this);
        bubble.object().name = format("bubools{}", listBuboolls.size());
        bubble.option = option;
        listBuboolls.push_back(bubble);
    }

    particales->setActive(false);
    GamePlayScreen->object().setActive(true);
    tween::fade(GamePlayScreen, 1, 0.3f);
    co_await GamePlayFirstScreen->dissolve();
    co_await frame.clock->untilResumed();
    // The phase changes before the first tick because SetScore() counts only within a section.
    // Calling tick() directly sends the first bubble up without a wait of 3 seconds.
    phase_ = Phase::InSection;
    stillness_->setRunning(true);
    tick();
}

void TappingGameController::update() {
    if (phase_ != Phase::InSection || IsPause())
        return;
    // Lasting until the time is up wins the level too. The frame in which it runs out still plays.
    if (countdown_->expired())
        return endLevel(Outcome::Won);
    // The fish have to stop in this very frame, while the level ends in the next one through
    // expired().
    if (countdown_->tick())
        stillness_->timeRanOut();
    TimerBar.show(1 - countdown_->fraction());
    const float delta = frame.clock->delta();
    results_.addTime(delta);
    m_Timer += delta;
    if (m_Timer > tickSeconds)
        tick();
}

// Points go on coming after the last bubble has been sent, for as long as the section is in play.
void TappingGameController::tick() {
    m_Timer = 0;
    TotalScore = truncate(0.0 + TotalScore + GameScore());
    // Two counts at once would make the shown score jump to and fro.
    counting_.stop();
    counting_ = start(SetScore());
    MoveObjectDisplay();
}

// Counts the label up by 51 a second. From 0 towards 100 it shows 1, then 52, and stops as 102 is
// past the total. GameEndCorutine() writes the exact total at the end.
Task TappingGameController::SetScore() {
    for (double next = shownScore_; next <= TotalScore && phase_ == Phase::InSection && !IsPause();
         next += 51) {
        shownScore_ = truncate(next + 1);
        frame.score->text().setText(format("{:03}", shownScore_));
        co_await realSeconds(1);
    }
}

void TappingGameController::MoveObjectDisplay() {
    // The index counts the bubbles already sent, so here none is left.
    if (index == listBuboolls.size())
        return;
    FishDetails& bubble = listBuboolls[index++];
    hints().m_hintstructure = bubble.option.hint_structure;
    bubble.object().setActive(true);
    if (hasHintIn(GameHintMode::introduction))
        comingHint_ = start(_ShowHint(2));
}

void TappingGameController::SetOptionData(int id, bool right, float seconds) {
    const EndGameMarks marks =
        right ? EndGameMarks{.normal = GameScore(), .speedy = SetSpeedyScore(seconds)} : EndGameMarks{};
    frame.attempts->record(
        {.id = id, .data = {.displayed = true, .time_spent = seconds, .passed = right, .marks = marks}});
}

int TappingGameController::SetSpeedyScore(float seconds) {
    const std::optional<int> points = speedyPoints(scoreRules().marks.speedy, seconds);
    if (!points)
        return 0;
    // A tap at the very limit earns 0 points but still counts as a speedy answer, unlike the
    // return above.
    ++speedyAnswers_;
    speedyPoints_ = truncate(0.0 + speedyPoints_ + *points);
    txtSpeedy->flash(format("SPEEDY ANSWER + {}", *points), 0.5f, 1.5f, 0.5f);
    return *points;
}

bool TappingGameController::CheckLifeCompleted() {
    // A level that gives no lives cannot be lost.
    const bool last = getRemainingLives() == 1;
    LifeImages->loseOne();
    if (last)
        endLevel(Outcome::Lost);
    return last;
}

FishMove& TappingGameController::nextFish() {
    // With three fish, the fourth one freed is the first again.
    return BigFishies.at(fishno++ % BigFishies.size());
}

void TappingGameController::explainMistake() {
    if (hasHintIn(GameHintMode::learning))
        comingHint_ = start(_ShowHint(0));
}

Task TappingGameController::_ShowHint(float delay) {
    // Only time in play counts, so that the bubble has come into view by then.
    for (float waited = 0; waited < delay; waited += IsPause() ? 0 : frame.clock->delta())
        co_await nextFrame();
    // The hint must not open over a pause that began once the delay was over.
    co_await frame.clock->untilResumed();
    hints()._OpenHint();
}

void TappingGameController::_OnFinishHint() {
    stillness_->afterHint();
}

Task TappingGameController::untilPlayGoesOn() {
    // A hint that is still on its way holds the next card back too.
    while (IsPause() || comingHint_.running())
        co_await nextFrame();
}

void TappingGameController::CheckQuestionisCompleted() {
    const auto shown = [](const Ref<FishDetails>& bubble) { return bubble->object().active(); };
    // Bubbles not yet sent are inactive as well, so the index has to be checked besides the
    // visible ones.
    if (phase_ != Phase::InSection || index < listBuboolls.size() || std::ranges::any_of(listBuboolls, shown))
        return;
    // Changing the phase first keeps a further call from closing the section twice.
    phase_ = Phase::BetweenSections;
    for (const Ref<FishDetails>& bubble : std::exchange(listBuboolls, {}))
        bubble->object().destroy();
    // Takes the id of the finished section, then moves on. With 3 sections, finishing the last
    // makes the number 3, and the level is won.
    results_.UploadSectionData(sections().at(questionno++).id, TotalScore, frame.attempts);
    if (questionno == std::ssize(sections())) {
        // No life can be lost any more. Winning at once takes the pause away, so that leaving while
        // the school crosses waits for the upload; a hint still to come would only open after the end.
        comingHint_.stop();
        level().end(Outcome::Won);
    }
    start(FishEffect());
}

Task TappingGameController::FishEffect() {
    Fishies->cross();
    hideFreedFish();
    // The school's crossing and the gap before the next card are real time: the pause panel does not
    // hold the crossing, only the next card.
    co_await realSeconds(3);
    if (level().won())
        co_return endLevel(Outcome::Won);
    co_await untilPlayGoesOn();
    co_await realSeconds(3);
    GamePlayFirstScreen->show(sections().at(questionno), 0.2f);
    tween::fade(GamePlayScreen, 0, 0.3f);
}

void TappingGameController::endLevel(Outcome outcome) {
    // The first outcome stands; a later call finds the phase already ended and does nothing.
    if (std::exchange(phase_, Phase::Ended) == Phase::Ended)
        return;
    stillness_->setRunning(false);
    level().end(outcome);
    // Must come before the closing task starts, or it would be stopped as well.
    stopAllTasks();
    start(GameEndCorutine());
}

Task TappingGameController::GameEndCorutine() {
    BuboollsContainer->takesPointer = false;
    Fishies->object().setActive(false);
    hideFreedFish();
    frame.score->show(TotalScore);
    SetGameEndPageData();
    // The end page follows after 4.2 s for a win and 1.7 s for a loss.
    co_await realSeconds(1.2f + (level().won() ? 3 : 0.5f));
    (level().won() ? frame.winPage : frame.lossPage)->setActive(true);
    GamePlayScreen->object().setActive(false);
}

void TappingGameController::SetGameEndPageData() {
    const Bonuses bonuses = endPage().setCounts({.score = TotalScore,
                                                 .livesLeft = getRemainingLives(),
                                                 .speedyAnswers = speedyAnswers_,
                                                 .speedyPoints = speedyPoints_});
    txtSpeedy->show(bonusText({{"LIVE REMAINNG BONUS + ", bonuses.remainingLives},
                               {"SPEEDY ANSWER BONUS + ", speedyPoints_}}),
                    0.3f);
}

void TappingGameController::UploadGameData() const {
    // Both times are truncated before the subtraction: a limit of 60 with 12.7 left gives 60 - 12
    // = 48, not 47.
    results_.UploadGameData(frame.attempts, truncate(countdown_->limit()) - truncate(countdown_->left()),
                            TotalScore);
}

void TappingGameController::hideFreedFish() {
    for (const Ref<FishMove>& fish : BigFishies)
        fish->object().setActive(false);
}

} // namespace tolvan::tapping
