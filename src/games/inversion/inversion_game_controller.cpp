#include "games/inversion/inversion_game_controller.h"

#include "engine/base/format.h"
#include "engine/particles/particle_system.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"
#include "frame/report/graph_controller.h"
#include "games/inversion/effects.h"
#include "games/inversion/judging.h"
#include "services/sound_manager.h"

namespace tolvan::inversion {
namespace {

/// A wrongly paired balloon grows by this much, unless it has reached `MaxBalloonSize`.
constexpr float IncrementSize = 50;
constexpr float MaxBalloonSize = 450;

void play(const AudioClip& clip) {
    SoundManager::Instance->_PlayOneShotClip(clip);
}

} // namespace

void InversionGameController::onActivate() {
    listen(frame.play->onClick, &InversionGameController::GameStart);
    listen(frame.pause->onClick, &InversionGameController::GamePause);
    listen(frame.resume->onClick, &InversionGameController::GameResume);
    listen(selection->onPaired, &InversionGameController::checkPair);
    listen(powers->onShotOver, [this] { SetAttempScore(1); });
    listen(gameOverLine->onEscape, &InversionGameController::escape);
    listen(HintController::_HintFinished, [this] { start(_HideHint()); });
    listen(GameEndPage::_UploadJsonDataNow, [this] { SetUploadData(); });
}

void InversionGameController::GameStart() {
    paircount = truncate(scoreRules().limiter.questions);
    EcheBalloonScore = truncate(scoreRules().marks.normal.attempt);
    Totalballoon->setText(format("/{}", paircount));
    progress->setUp((paircount + 1) / 2);
    release->StartGame();

    const std::vector<NEWQUESTIONS>& voices = content().questions;
    start(SoundManager::Instance->setQuestionText(txtQuestion, content().question,
                                                  voices.empty() ? "" : voices.front().audio_url));
    setHint(Hint::None);
    if (hintMode() == GameHintMode::introduction)
        start(_ShowHint(6));
}

void InversionGameController::GamePause() {
    frozenBeforePause_ = release->frozen();
    release->FreezAllBulloon();
    setRunning(false);
}

void InversionGameController::GameResume() {
    if (!frozenBeforePause_)
        release->DeFreezAllBulloon();
    setRunning(hint_ != Hint::Open);
}

void InversionGameController::setRunning(bool running) {
    ParticleSystem& snow = powers->SnowEffect->get<ParticleSystem>();
    if (running) {
        release->goOn();
        snow.play();
    } else {
        release->stop();
        snow.pause();
    }
}

void InversionGameController::checkPair(BalloonModal& first, BalloonModal& second) {
    if (!areOpposites(content().pair, first.MyWord, second.MyWord)) {
        ++errors;
        penalise(first);
        penalise(second);
        return;
    }
    play(_rightClip);
    CollectingEffect::Instance->_ActivateeffectWithXandY(second.object().worldPosition());
    SetPairData(first.pair().id, true);
    progress->mark(AttemptBalloon / 2);
    AttemptBalloon += 2;
    SetAttempScore(1 + powers->popPair(first, second));
    release->NextBallon();
}

void InversionGameController::penalise(BalloonModal& balloon) {
    SetPairData(balloon.pair().id, false);
    showWrong(balloon);
    if (balloon.size() >= MaxBalloonSize || release->IsFreeze)
        return;
    play(m_wrongClip);
    balloon.resize(balloon.size() + IncrementSize, 2);
    if (hintMode() == GameHintMode::learning && balloon.deal.side == Blue) {
        hints().m_hintstructure = balloon.pair().hint_structure;
        start(_ShowHint(2));
    }
}

void InversionGameController::SetAttempScore(int times) {
    if (level().ended())
        return;
    m_gameScore = truncate(m_gameScore + 1.0 * times * EcheBalloonScore);
    AttemptScore->countTo(m_gameScore);
    AttemptBalloonCount->setNumber(AttemptBalloon);
    if (AttemptBalloon >= paircount)
        start(GameOver("GameEnd"));
}

void InversionGameController::SetPairData(int id, bool right) {
    m_status.push_back(right);
    report().countAnswer(id, right);
    resultTree().pairs.push_back(
        {id, {.displayed = true, .passed = right, .marks = {.normal = right ? EcheBalloonScore : 0}}});
}

Task InversionGameController::_ShowHint(float delay) {
    if (!hints().hasHint())
        co_return;
    setHint(Hint::Pending);
    co_await seconds(delay);
    co_await untilResumed();
    if (level().ended())
        co_return;
    setHint(Hint::Open);
    setRunning(false);
    release->FreezAllBulloon();
    hints()._OpenHint();
}

Task InversionGameController::_HideHint() {
    co_await untilResumed();
    if (level().ended())
        co_return;
    setHint(Hint::None);
    setRunning(true);
    if (!release->IsFreeze)
        release->DeFreezAllBulloon();
}

void InversionGameController::setHint(Hint state) {
    hint_ = state;
    selection->m_starthiting = state == Hint::None;
    lock->setActive(state != Hint::None);
}

void InversionGameController::escape(BalloonModal& balloon) {
    if (level().ended())
        return;
    play(escapeClip);
    powers->burst(balloon);
    start(GameOver("Try"));
}

Task InversionGameController::GameOver(std::string status) {
    if (!level().end(status == "Try" ? Outcome::Lost : Outcome::Won))
        co_return;
    setRunning(false);
    release->FreezAllBulloon();
    for (BalloonModal& balloon : release->balloons())
        balloon.object().child("Text").get<Text>().setText("");
    SetGameEndPageData();
    powers->SnowEffect->setActive(false);
    lock->setActive(false);

    co_await realSeconds(2);
    if (level().won()) {
        play(m_GameCompleteClip);
        co_await realSeconds(1);
    }
    (level().won() ? GameOverScreen : TryAgainPage)->setActive(true);
}

void InversionGameController::SetGameEndPageData() {
    report().lstStatus = m_status;
    GameEndPage& end = endPage();
    end.LongestStreak = longestStreak(m_status);
    end.Error = errors;
    end.m_gamescorecount = m_gameScore;
    m_txtConcistencyBONUS->show(format("CONSISTENCY BONUS +{}", getConsistencyBONUS()), 0.5f);
}

void InversionGameController::SetUploadData() const {
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    attempt.displayed = true;
    attempt.passed = true;
    attempt.correct_count = AttemptBalloon;
    attempt.star_count = endPage().StarCount;
    attempt.marks.normal = m_gameScore;
    attempt.marks.consistency = getConsistencyBONUS();
}

int InversionGameController::getConsistencyBONUS() const {
    return truncate(1.0 * truncate(scoreRules().marks.consistency_bonus) * longestStreak(m_status));
}

} // namespace tolvan::inversion
