/*
 * Runs a level from the tap on Play to the end page. Pairs come from the selection and are judged
 * by their words: a right one is popped through the powers and scored, a wrong one is marked and
 * swells. Scoring tests for the win, and a balloon at the line loses. Pause, hint and snow can
 * each hold the balloons at the same time, so each has its own state, and whichever ends must
 * leave alone what another still holds. Coroutines check after their waits whether the level has
 * ended meanwhile.
 */
#include "games/inversion/inversion_game_controller.h"

#include "engine/base/format.h"
#include "engine/particles/particle_system.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "games/inversion/effects.h"
#include "games/inversion/judging.h"
#include "services/sound_manager.h"

namespace tolvan::inversion {
namespace {

/// A wrongly paired balloon grows by this much, unless it has reached `MaxBalloonSize`.
constexpr float IncrementSize = 50;
// The size is tested before the growth, so a balloon of 440 still swells to 490 and only then
// stops growing.
constexpr float MaxBalloonSize = 450;

void play(const AudioClip& clip) {
    SoundManager::Instance->_PlayOneShotClip(clip);
}

} // namespace

InversionGameController::InversionGameController(const Parts& parts)
    : frame(parts.frame), JsonObject(parts.JsonObject), release_(parts.release), selection_(parts.selection),
      powers_(parts.powers), gameOverLine_(parts.gameOverLine), SnowEffect(parts.SnowEffect),
      GameOverScreen(parts.frame.winPage), TryAgainPage(parts.frame.lossPage),
      AttemptScore(parts.frame.score), txtQuestion(parts.txtQuestion),
      AttemptBalloonCount(parts.AttemptBalloonCount), Totalballoon(parts.Totalballoon),
      progress_(parts.progress), m_txtConcistencyBONUS(parts.m_txtConcistencyBONUS) {}

void InversionGameController::onActivate() {
    listen(frame.play->onClick, &InversionGameController::GameStart);
    listen(frame.pause->onClick, &InversionGameController::GamePause);
    listen(frame.resume->onClick, &InversionGameController::GameResume);
    listen(selection_->onPaired, &InversionGameController::checkPair);
    // A shot earns one more pair's points once its arrow has left, however many balloons it
    // pierced.
    listen(powers_->onShotOver, [this] { SetAttempScore(1); });
    listen(gameOverLine_->onEscape, &InversionGameController::escape);
    listen(HintController::_HintFinished, [this] { start(_HideHint()); });
    listen(GameEndPage::_UploadJsonDataNow, [this] { SetUploadData(); });
}

void InversionGameController::GameStart() {
    paircount = truncate(scoreRules().limiter.questions);
    EcheBalloonScore = truncate(scoreRules().marks.normal.attempt);
    Totalballoon->setText(format("/{}", paircount));
    // `paircount` counts balloons, and a right pair adds two, so the dots are rounded up: a count
    // of 7 takes four pairs.
    progress_->setUp((paircount + 1) / 2);
    release_->StartGame();

    const std::vector<NEWQUESTIONS>& voices = content().questions;
    start(SoundManager::Instance->setQuestionText(txtQuestion, content().question,
                                                  voices.empty() ? "" : voices.front().audio_url));
    // Must come before the introduction's hint, whose pending state it would otherwise wipe out.
    setHint(Hint::None);
    if (hintMode() == GameHintMode::introduction)
        start(_ShowHint(6));
}

void InversionGameController::GamePause() {
    // Read before the freeze below, which would hide whether snow or an open hint was already
    // holding the balloons.
    frozenBeforePause_ = release_->frozen();
    release_->FreezAllBulloon();
    setRunning(false);
}

void InversionGameController::GameResume() {
    if (!frozenBeforePause_)
        release_->DeFreezAllBulloon();
    // A hint that is still open keeps play stopped after the pause; `_HideHint` restarts it.
    setRunning(hint_ != Hint::Open);
}

void InversionGameController::setRunning(bool running) {
    ParticleSystem& snow = SnowEffect->get<ParticleSystem>();
    if (running) {
        release_->goOn();
        snow.play();
    } else {
        release_->stop();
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
    // One answer is recorded, under the first balloon's pair, even if the second was dealt from
    // another pair that also fits. The id is read before `popPair`, which may destroy the balloon.
    SetPairData(first.pair().id, true);
    // Marked before the count goes up: with 4 balloons popped so far, this pair fills dot 2, the
    // third.
    progress_->mark(AttemptBalloon / 2);
    AttemptBalloon += 2;
    // Blasted balloons earn points but do not bring the win nearer: a blast that takes 3
    // neighbours scores 4 times, while `AttemptBalloon` rises by 2.
    SetAttempScore(1 + powers_->popPair(first, second));
    release_->NextBallon();
}

void InversionGameController::penalise(BalloonModal& balloon) {
    SetPairData(balloon.pair().id, false);
    showWrong(balloon);
    // At full size or under snow, a wrong pair costs only the record and the cross; the sound, the
    // swelling and the learning hint are skipped.
    if (balloon.size() >= MaxBalloonSize || release_->IsFreeze)
        return;
    play(m_wrongClip);
    balloon.resize(balloon.size() + IncrementSize, 2);
    // Both balloons of a wrong pair come through here, and the hint shown is that of the blue one.
    if (hintMode() == GameHintMode::learning && balloon.deal.side == Blue) {
        hints().m_hintstructure = balloon.pair().hint_structure;
        start(_ShowHint(2));
    }
}

void InversionGameController::SetAttempScore(int times) {
    // An arrow may leave after the level has ended, and must not change the final score.
    if (level().ended())
        return;
    // The factor 1.0 makes the product a double, so it cannot overflow an int before it is
    // truncated.
    m_gameScore = truncate(m_gameScore + 1.0 * times * EcheBalloonScore);
    AttemptScore->countTo(m_gameScore);
    AttemptBalloonCount->setNumber(AttemptBalloon);
    if (AttemptBalloon >= paircount)
        start(GameOver("GameEnd"));
}

void InversionGameController::SetPairData(int id, bool right) {
    frame.attempts->record(
        {.id = id,
         .data = {.displayed = true, .passed = right, .marks = {.normal = right ? EcheBalloonScore : 0}}});
}

Task InversionGameController::_ShowHint(float delay) {
    // Returns before the state changes, so that without a hint the taps are not held up.
    if (!hints().hasHint())
        co_return;
    // Pending already clears `m_starthiting`, though releases go on until the hint opens.
    setHint(Hint::Pending);
    // The delay is counted in game time, which runs on under the pause; the hint then waits for the
    // pause to end.
    co_await seconds(delay);
    co_await frame.clock->untilResumed();
    if (level().ended())
        co_return;
    setHint(Hint::Open);
    setRunning(false);
    release_->FreezAllBulloon();
    hints()._OpenHint();
}

Task InversionGameController::_HideHint() {
    co_await frame.clock->untilResumed();
    if (level().ended())
        co_return;
    setHint(Hint::None);
    setRunning(true);
    // Under snow the balloons stay frozen, and the thaw will free them.
    if (!release_->IsFreeze)
        release_->DeFreezAllBulloon();
}

void InversionGameController::setHint(Hint state) {
    hint_ = state;
    selection_->m_starthiting = state == Hint::None;
}

void InversionGameController::escape(BalloonModal& balloon) {
    if (level().ended())
        return;
    play(escapeClip_);
    powers_->burst(balloon);
    start(GameOver("Try"));
}

Task InversionGameController::GameOver(std::string status) {
    // Winning and losing can both be reported; whichever call `end` accepts first carries on, and
    // the others leave here.
    if (!level().end(status == "Try" ? Outcome::Lost : Outcome::Won))
        co_return;
    setRunning(false);
    release_->FreezAllBulloon();
    for (BalloonModal& balloon : release_->balloons())
        balloon.object().child("Text").get<Text>().setText("");
    SetGameEndPageData();
    SnowEffect->setActive(false);

    // Real time, because play has been stopped. The end page follows after 2 s for a loss and 3 s
    // for a win.
    co_await realSeconds(2);
    if (level().won()) {
        play(m_GameCompleteClip);
        co_await realSeconds(1);
    }
    (level().won() ? GameOverScreen : TryAgainPage)->setActive(true);
}

void InversionGameController::SetGameEndPageData() {
    endPage().setCounts(
        {.score = m_gameScore, .longestStreak = frame.attempts->longestStreak(), .errors = errors});
    // The game's own bonus, which truncates the mark before it counts the streak.
    m_txtConcistencyBONUS->show(format("CONSISTENCY BONUS +{}", getConsistencyBONUS()), 0.5f);
}

void InversionGameController::SetUploadData() const {
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    resultTree().pairs = frame.attempts->answerRecords();
    // The level's record counts balloons rather than pairs, and passes a lost level too.
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    attempt.displayed = true;
    attempt.passed = true;
    attempt.correct_count = AttemptBalloon;
    attempt.star_count = endPage().StarCount;
    attempt.marks.normal = m_gameScore;
    attempt.marks.consistency = getConsistencyBONUS();
}

// The mark is truncated first: a mark of 2.7 and a streak of 5 give 2 × 5 = 10, not 13.
int InversionGameController::getConsistencyBONUS() const {
    return truncate(1.0 * truncate(scoreRules().marks.consistency_bonus) * frame.attempts->longestStreak());
}

} // namespace tolvan::inversion
