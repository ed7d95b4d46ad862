#include "games/tapping/tapping_game_controller.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::tapping {
namespace {

constexpr float tickSeconds = 3;

const std::vector<Sections>& sections() {
    return ExtractJsonScriptTipping::Instance->FM.Section;
}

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

void TappingGameController::onActivate() {
    TimerBar.show(0);
    listen(frame.play->onClick, &TappingGameController::OnPlayButton);
    listen(GamePlayFirstScreen->question->onClick, [this] { start(StartGame()); });
    listen(HintController::_HintFinished, &TappingGameController::_OnFinishHint);
    listen(GameEndPage::_UploadJsonDataNow, [this] { UploadGameData(); });
}

bool TappingGameController::IsPause() const {
    return !m_IsGameRuning() || paused() || hints().isOpen() || resuming_.running();
}

void TappingGameController::OnPlayButton() {
    SetTime = GameTime();
    LifeImages->setUp(truncate(scoreRules().limiter.lives));
    particales->setActive(true);
    GamePlayFirstScreen->show(sections().at(questionno), 0.3f);
}

Task TappingGameController::StartGame() {
    SoundManager::Instance->_PlayOneShotClip(m_startTapClip);
    index = fishno = 0;
    for (const options& option : sections().at(questionno).option) {
        FishDetails& bubble = BuboollsPrefeb(BuboollsContainer->object());
        bubble.object().name = format("bubools{}", listBuboolls.size());
        bubble.option = option;
        listBuboolls.push_back(bubble);
    }

    particales->setActive(false);
    GamePlayScreen->object().setActive(true);
    tween::fade(GamePlayScreen, 1, 0.3f);
    co_await GamePlayFirstScreen->dissolve();
    co_await untilResumed();
    phase_ = Phase::InSection;
    tick();
}

void TappingGameController::update() {
    if (phase_ != Phase::InSection || IsPause())
        return;
    // Lasting until the time is up wins the level too.
    if (SetTime <= 0)
        return endLevel(Outcome::Won);
    const float delta = gameTime().delta();
    SetTime -= delta;
    TimerBar.show(1 - SetTime / GameTime());
    results_.addTime(delta);
    m_Timer += delta;
    if (m_Timer > tickSeconds)
        tick();
}

void TappingGameController::tick() {
    m_Timer = 0;
    TotalScore = truncate(0.0 + TotalScore + GameScore());
    // Two counts at once would make the shown score jump to and fro.
    counting_.stop();
    counting_ = start(SetScore());
    MoveObjectDisplay();
}

Task TappingGameController::SetScore() {
    for (double next = shownScore_; next <= TotalScore && phase_ == Phase::InSection && !IsPause();
         next += 51) {
        shownScore_ = truncate(next + 1);
        frame.score->text->setText(format("{:03}", shownScore_));
        co_await realSeconds(1);
    }
}

void TappingGameController::MoveObjectDisplay() {
    if (index == listBuboolls.size())
        return;
    FishDetails& bubble = listBuboolls[index++];
    hints().m_hintstructure = bubble.option.hint_structure;
    bubble.object().setActive(true);
    if (hasHintIn(GameHintMode::introduction))
        comingHint_ = start(_ShowHint(2));
}

void TappingGameController::SetOptionData(int id, bool right, float seconds) {
    report().countAnswer(id, right);
    report().lstStatus.push_back(right);
    const EndGameMarks marks =
        right ? EndGameMarks{.normal = GameScore(), .speedy = SetSpeedyScore(seconds)} : EndGameMarks{};
    results_.addAnswer(id, right, seconds, marks);
}

int TappingGameController::SetSpeedyScore(float seconds) {
    const std::optional<int> points = speedyPoints(scoreRules().marks.speedy, seconds);
    if (!points)
        return 0;
    GameEndPage& end = endPage();
    ++end.SpeedyAnswers;
    end.m_SpeedyAnspoints = truncate(0.0 + end.m_SpeedyAnspoints + *points);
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
    return BigFishies.at(fishno++ % BigFishies.size());
}

void TappingGameController::explainMistake() {
    if (hasHintIn(GameHintMode::learning))
        comingHint_ = start(_ShowHint(0));
}

Task TappingGameController::_ShowHint(float delay) {
    // Only time in play counts, so that the bubble has come into view by then.
    for (float waited = 0; waited < delay; waited += IsPause() ? 0 : gameTime().delta())
        co_await nextFrame();
    co_await untilResumed();
    hints()._OpenHint();
}

void TappingGameController::_OnFinishHint() {
    resuming_ = callAfter(0.2f, [] {});
}

Task TappingGameController::untilPlayGoesOn() {
    while (IsPause() || comingHint_.running())
        co_await nextFrame();
}

void TappingGameController::CheckQuestionisCompleted() {
    const auto shown = [](const Ref<FishDetails>& bubble) { return bubble->object().active(); };
    if (phase_ != Phase::InSection || index < listBuboolls.size() || std::ranges::any_of(listBuboolls, shown))
        return;
    phase_ = Phase::BetweenSections;
    for (const Ref<FishDetails>& bubble : std::exchange(listBuboolls, {}))
        bubble->object().destroy();
    results_.UploadSectionData(sections().at(questionno++).id, TotalScore);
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
    co_await realSeconds(3);
    if (level().won())
        co_return endLevel(Outcome::Won);
    co_await untilPlayGoesOn();
    co_await realSeconds(3);
    GamePlayFirstScreen->show(sections().at(questionno), 0.2f);
    tween::fade(GamePlayScreen, 0, 0.3f);
}

void TappingGameController::endLevel(Outcome outcome) {
    if (std::exchange(phase_, Phase::Ended) == Phase::Ended)
        return;
    level().end(outcome);
    stopAllTasks();
    start(GameEndCorutine());
}

Task TappingGameController::GameEndCorutine() {
    BuboollsContainer->takesPointer = false;
    Fishies->object().setActive(false);
    hideFreedFish();
    frame.score->show(TotalScore);
    SetGameEndPageData();
    co_await realSeconds(1.2f + (level().won() ? 3 : 0.5f));
    (level().won() ? frame.winPage : frame.lossPage)->setActive(true);
    GamePlayScreen->object().setActive(false);
}

void TappingGameController::SetGameEndPageData() {
    GameEndPage& end = endPage();
    end.LiveRemaining = getRemainingLives();
    end.m_gamescorecount = TotalScore;
    end.GetBONUSPoints();
    txtSpeedy->show(bonusText({{"LIVE REMAINNG BONUS + ", end.m_RemaningLivesPoints},
                               {"SPEEDY ANSWER BONUS + ", end.m_SpeedyAnspoints}}),
                    0.3f);
}

void TappingGameController::UploadGameData() const {
    results_.UploadGameData(truncate(GameTime()) - truncate(SetTime), TotalScore);
}

void TappingGameController::hideFreedFish() {
    for (const Ref<FishMove>& fish : BigFishies)
        fish->object().setActive(false);
}

} // namespace tolvan::tapping
