#include "games/division/question_loader.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/report/graph_controller.h"
#include "games/division/results.h"
#include "services/sound_manager.h"

namespace tolvan::division {
namespace {

float secondsSince(double time) {
    return static_cast<float>(gameTime().now() - time);
}

bool hintDueIn(GameHintMode::m_HintMode mode) {
    return hintMode() == mode && !hints()._HintAvailable();
}

} // namespace

void QuestionLoader::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &QuestionLoader::LoadQuestionList);
    listen(HintController::_HintFinished, &QuestionLoader::_OnHintFinishes);
    listen(frame.play->onClick, &QuestionLoader::_OnPlayButtonStartGame);
    listen(frame.pause->onClick, [this] { scaleBeforePause_ = std::exchange(gameTime().scale, 0); });
    listen(frame.resume->onClick, [this] { gameTime().scale = scaleBeforePause_; });
    listen(checkButton->onClick, &QuestionLoader::checkAnswer);
}

void QuestionLoader::LoadQuestionList() {
    readLevelContent([this] {
        questions = readQuestionList(Json::parse(ExtractGameStartPage::Instance->GameJson)).sections;
        requiredQuestions = truncate(scoreRules().limiter.questions);
        livesCount = std::max(truncate(scoreRules().limiter.lives), 0);
        require(livesCount <= mostObjects, "it has far too many lives");
        healthbar->setUp(livesCount);
        uiQuestionEndicator->setText(format("0/{}", requiredQuestions));
    });
}

void QuestionLoader::_OnPlayButtonStartGame() {
    frame.play->interactable = false;
    gameStartTime = gameTime().now();
    start(loadNewQuestion());
}

Task QuestionLoader::loadNewQuestion() {
    stacks.clear();
    stackList->object().destroyChildren();
    if (correctAnswer >= requiredQuestions)
        co_return GameEnd();
    if (questionIndex + 1 == std::ssize(questions))
        co_return TryAgain();

    ++questionIndex;
    answerTocheck = {};
    answerCircle->clear();
    hints().m_hintstructure = question().hint_structure;
    if (questionIndex > 0)
        uiQuestion->play("QuestionComesDown");
    co_await SoundManager::Instance->setQuestionText(uiQuestionText, question().question,
                                                     question().audio_url);

    buildStacks();
    uiQuestionEndicator->setText(format("{}/{}", questionIndex, requiredQuestions));
    answerClockStart_ = gameTime().now();
    if (hintDueIn(GameHintMode::introduction))
        hints()._OpenHint();
}

void QuestionLoader::buildStacks() {
    const std::vector<OptionModle>& options = question().options;
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) {
        Stack& stack = buildStack(stackList->object(), options[index], index, count);
        stack.onChanged.add(*this, &QuestionLoader::onStackChanged);
        stacks.push_back(stack);
    }
    stackList->interactable = true;
    stackList->object().get<Animation>().play("StacksArrive");
}

std::vector<Pile> QuestionLoader::piles() const {
    std::vector<Pile> piles;
    for (const Stack& stack : stacks)
        piles.push_back({stack.option, stack.Count()});
    return piles;
}

void QuestionLoader::onStackChanged() {
    answerTocheck = calculateAnswer(question().mode, piles()).value_or(answerTocheck);
    answerCircle->show(answerTocheck.text);
    checkButton->interactable = true;
}

void QuestionLoader::_OnHintFinishes() {
    if (hintMode() == GameHintMode::learning)
        start(loadNewQuestion());
    else
        answerClockStart_ = gameTime().now();
}

void QuestionLoader::checkAnswer() {
    // Both stay locked until the next question's stacks exist and one of them has changed.
    checkButton->interactable = false;
    stackList->interactable = false;

    const float answerTime = secondsSince(answerClockStart_);
    const bool right = answerTocheck.matches(question().answer);
    log::debug("Checking Answer: {}", right ? "RIGHT" : "WRONG");
    SoundManager::Instance->_PlayOneShotClip(right ? m_rightClip : m_wrongClip);
    report().lstStatus.push_back(right);
    report().countAnswer(question().id, right);
    resultTree().sections.push_back(sectionRecord(scoreRules(), question().id, piles(), right, answerTime));

    if (right) {
        CollectingEffect::Instance->_Activateeffect(answerCircle->object().worldPosition());
        AddToScore(answerTime);
        // From here on, leaving must not lose the win.
        if (++correctAnswer >= requiredQuestions)
            level().end(Outcome::Won);
    } else {
        answerCircle->show(question().answer);
        reduceOneHelth();
    }
    MenuController::Instance->_ActivatePostSubmitText(question().post_submit_text);
    if (right || livesCount > 0)
        start(afterVerdict(right));
}

void QuestionLoader::AddToScore(float answerTime) {
    const Marks& marks = scoreRules().marks;
    const float bonus = marks.speedy.pointsAfter(answerTime);
    if (answerTime < marks.speedy.time_limit) {
        ++speedyCount;
        int& speedyPoints = endPage().m_SpeedyAnspoints;
        speedyPoints = truncate(0.0 + speedyPoints + truncate(bonus));
        uiSpeedyText->flash(format("SPEEDY ANSWER + {}", truncate(bonus)), 0.2f, 1.2f);
    }
    score = truncate(0.0 + score + truncate(marks.normal.attempt + bonus));
    frame.score->countTo(score);
}

void QuestionLoader::reduceOneHelth() {
    if (--livesCount > 0)
        healthbar->loseOne();
    else
        TryAgain();
}

Task QuestionLoader::afterVerdict(bool right) {
    co_await answerCircle->showVerdict(right);
    if (right)
        co_await seconds(0.5f);
    if (!right && hintDueIn(GameHintMode::learning))
        hints()._OpenHint();
    else
        co_await loadNewQuestion();
}

void QuestionLoader::GameEnd() {
    level().end(Outcome::Won);
    setEndPageCounts();
    uiBONUSText->show(bonusText({{"LIVES REMAINING BONUS + ", endPage().m_RemaningLivesPoints},
                                 {"SPEEDY ANSWER BONUS + ", endPage().m_SpeedyAnspoints}}),
                      0);
    start(setUpEndGameData(true));
}

void QuestionLoader::TryAgain() {
    level().end(Outcome::Lost);
    setEndPageCounts();
    GamePlay->setActive(false);
    frame.lossPage->setActive(true);
    start(setUpEndGameData(false));
}

void QuestionLoader::setEndPageCounts() {
    GameEndPage& end = endPage();
    // The end page adds the speedy points again.
    end.m_gamescorecount = truncate(0.0 + score - end.m_SpeedyAnspoints);
    end.LiveRemaining = livesCount;
    end.SpeedyAnswers = speedyCount;
    end.GetBONUSPoints();
}

Task QuestionLoader::setUpEndGameData(bool passed) {
    resultTree().game_id = ExtractGameStartPage::Instance->GSPM.game.id;
    resultTree().game_attempt_data =
        attemptRecord(scoreRules(), {correctAnswer, livesCount}, passed, secondsSince(gameStartTime));
    if (!passed)
        co_return;
    co_await realSeconds(1.5f);
    GamePlay->setActive(false);
    frame.winPage->setActive(true);
}

} // namespace tolvan::division
