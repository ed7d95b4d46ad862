/*
 * Opens and closes the hints of an agility level and ends it as won or lost, driven by events from
 * the question loader, the hearts and the hint controller. Both endings first ask `level().end`,
 * then give the end page its counts, switch off the plane and record the attempt, and only then
 * change what is on screen.
 */
#include "games/agility/agility_game_manager.h"

#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/end_counts.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "services/sound_manager.h"

namespace tolvan::agility {
namespace {

/// Unlike the win page's stars, the uploaded ones leave out the lives bonus and must beat each threshold.
int uploadedStars(float score, const Star_Thresholds& thresholds) {
    // With thresholds of 50 and 80, a score of 80 gives 2 stars and one of 50 gives 1. The result
    // is never 0, even for a lost level.
    return score > thresholds.three_star ? 3 : score > thresholds.two_star ? 2 : 1;
}

} // namespace

AgilityGameManager::AgilityGameManager(const Parts& parts)
    : state_(parts.state), attempts_(parts.attempts), QL(parts.QL), apmHandler(parts.apmHandler),
      hearts_(parts.hearts), btnGroup(parts.btnGroup), backdrop_(parts.backdrop),
      speedyText_(parts.speedyText), gamePlayPanel(parts.gamePlayPanel), GamePlayScreen(parts.GamePlayScreen),
      tryAgainPanel(parts.tryAgainPanel), gameEndPanel(parts.gameEndPanel), LZ(parts.LZ) {}

void AgilityGameManager::onActivate() {
    startTime = gameTime().now();
    listen(HintController::_HintFinished, &AgilityGameManager::_CloseHint);
    listen(QL->onHintWanted, &AgilityGameManager::_ShowHint);
    listen(QL->onQuestionsUsedUp, &AgilityGameManager::questionsUsedUp);
    listen(hearts_->onLastHeart, &AgilityGameManager::TryAgain);
}

void AgilityGameManager::_ShowHint() {
    hints()._OpenHint();
    btnGroup->makeWay(hintMode() == GameHintMode::introduction ? 2.5f : 1);
}

void AgilityGameManager::_CloseHint() {
    btnGroup->comeBack();
    // In the introduction the hint comes before the answer, so the question stays. In other modes
    // closing the hint lifts the plane, lets a new fall cost a heart and moves on to the next
    // question.
    if (hintMode() == GameHintMode::introduction)
        return;
    SoundManager::Instance->_PlayOneShotClip(m_continueClip, 1);
    apmHandler->BoostPlane();
    apmHandler->OnCountinuePressed();
    state_.hinted = false;
    QL->loadNewQuestion();
}

void AgilityGameManager::questionsUsedUp() {
    if (hearts_->healthCount() < 1)
        GameOver();
    else
        EndGame();
}

void AgilityGameManager::EndGame() {
    // When `end` refuses, nothing below may run, or a second ending would overwrite the counts and
    // the recorded result.
    if (!level().end(Outcome::Won))
        return;
    const AgilityGlobleVariables& game = state_;
    // Speedy points are passed on their own and so taken out of the score: 120 points with 20
    // speedy ones go in as 100 and 20. The call must come before the bonus text, which shows the
    // lives bonus it returns.
    const Bonuses bonuses = endPage().setCounts({.score = game.score - game.totalSpeedyPOints,
                                                 .livesLeft = hearts_->healthCount(),
                                                 .speedyAnswers = game.speedyCount,
                                                 .speedyPoints = game.totalSpeedyPOints});
    speedyText_->show(bonusText({{"LIVES REMAINING BONUS + ", bonuses.remainingLives},
                                 {"SPEEDY ANSWER BONUS + ", game.totalSpeedyPOints}}));
    windDown(true);
    GamePlayScreen->setActive(false);
    backdrop_->descend();
    // The win page is left to the landing zone, whereas `lose` activates its page directly.
    LZ->setActive(true);
}

void AgilityGameManager::TryAgain() {
    lose(tryAgainPanel);
}

void AgilityGameManager::GameOver() {
    lose(gameEndPanel);
}

void AgilityGameManager::lose(Object& page) {
    if (!level().end(Outcome::Lost))
        return;
    endPage().setCounts({.score = state_.score});
    windDown(false);
    gamePlayPanel->setActive(false);
    page.setActive(true);
}

void AgilityGameManager::windDown(bool passed) {
    apmHandler->object().setActive(false);
    setupEndGameData(passed);
}

void AgilityGameManager::setupEndGameData(bool passed) {
    const AgilityGlobleVariables& game = state_;
    const Score_algo& rules = scoreRules();
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    // The times are subtracted as doubles and narrowed afterwards, which keeps short spans exact
    // late in a session. The mark for a life is truncated before it is multiplied, so 3 hearts at
    // 10.5 give 30 and not 31.
    resultTree().game_attempt_data = {
        .displayed = true,
        .time_spent = static_cast<float>(gameTime().now() - startTime),
        .passed = passed,
        .correct_count = attempts_->rightAnswers(),
        .star_count = uploadedStars(static_cast<float>(game.score), rules.end_screen.star_thresholds),
        .marks = {.normal = game.totalNormalPoints,
                  .speedy = game.totalSpeedyPOints,
                  .remaining_lives =
                      truncate(1.0 * hearts_->healthCount() * truncate(rules.marks.remaining_lives))}};
}

} // namespace tolvan::agility
