/*
 * Runs a level from its content to its end page. After the play button, loadNewQuestion puts up a
 * question and its stacks, a change to a stack recalculates the built answer, and checkAnswer
 * judges it and starts the verdict task that leads on to the next question. loadNewQuestion also
 * finishes a won level and ends one that has run out of questions, while running out of lives ends
 * it from checkAnswer. Score, counts and the built answer live in state_, and locks on the button
 * and the stacks keep input out between questions.
 */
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
#include "frame/play/attempt_log.h"
#include "games/division/results.h"
#include "services/sound_manager.h"

namespace tolvan::division {
namespace {

/// Game time, which stands still under the pause and the note. It runs on under a hint, but the answer
/// clock starts again when an introduction hint closes, and a learning hint leads to the next question.
float secondsSince(double time) {
    // The subtraction is done in double and the difference alone is narrowed, so a large clock
    // reading costs no precision.
    return static_cast<float>(gameTime().now() - time);
}

bool hintDueIn(GameHintMode::m_HintMode mode) {
    return hintMode() == mode && hints().hasHint();
}

} // namespace

QuestionLoader::QuestionLoader(const Parts& parts)
    : frame_(parts.frame), GamePlay(parts.GamePlay), stackList(parts.stackList),
      checkButton_(parts.checkButton), answerCircle(parts.answerCircle), uiQuestion(parts.uiQuestion),
      uiQuestionText(parts.uiQuestionText), uiQuestionEndicator(parts.uiQuestionEndicator),
      uiSpeedyText(parts.uiSpeedyText), uiBONUSText(parts.uiBONUSText), healthbar(parts.healthbar) {}

void QuestionLoader::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &QuestionLoader::LoadQuestionList);
    listen(HintController::_HintFinished, &QuestionLoader::_OnHintFinishes);
    listen(frame_.play->onClick, &QuestionLoader::_OnPlayButtonStartGame);
    listen(checkButton_->onClick, &QuestionLoader::checkAnswer);
}

void QuestionLoader::LoadQuestionList() {
    readLevelContent([this] {
        state_.questions = readQuestionList(Json::parse(ExtractGameStartPage::Instance->GameJson)).sections;
        state_.requiredQuestions = truncate(scoreRules().limiter.questions);
        // A negative number of lives counts as 0, and the upper limit is tested before the hearts
        // are set up with it.
        state_.livesCount = std::max(truncate(scoreRules().limiter.lives), 0);
        require(state_.livesCount <= mostObjects, "it has far too many lives");
        healthbar->setUp(state_.livesCount);
        uiQuestionEndicator->setText(format("0/{}", state_.requiredQuestions));
    });
}

void QuestionLoader::_OnPlayButtonStartGame() {
    // Locked at once, so that a second press cannot start a second run of loadNewQuestion.
    frame_.play->interactable = false;
    gameStartTime = gameTime().now();
    start(loadNewQuestion());
}

Task QuestionLoader::loadNewQuestion() {
    // Nothing has been built for the question that comes.
    checkButton_->interactable = false;
    // The references go before the objects they point at.
    stacks.clear();
    stackList->object().destroyChildren();
    // The win is tested before the end of the list, so a level whose last question brings the
    // needed right answer is won, not lost.
    if (state_.enoughRight())
        co_return GameEnd();
    if (state_.atLastQuestion())
        co_return TryAgain();

    // The index moves first, because the calls to question() below must mean the new question.
    ++state_.questionIndex;
    state_.answerTocheck = {};
    answerCircle->clear();
    hints().m_hintstructure = question().hint_structure;
    if (state_.questionIndex > 0)
        uiQuestion->play("QuestionComesDown");
    co_await SoundManager::Instance->setQuestionText(uiQuestionText, question().question,
                                                     question().audio_url);

    buildStacks();
    uiQuestionEndicator->setText(format("{}/{}", state_.questionIndex, state_.requiredQuestions));
    // Taken after the text has been awaited and the stacks are built, so that this wait does not
    // eat into the speedy bonus.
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
    // When the calculator gives no answer for these piles, the previous one stays, both on the
    // dial and for the check.
    state_.answerTocheck =
        DivisionAnswerCalculator::calculateAnswer(question().mode, piles()).value_or(state_.answerTocheck);
    answerCircle->show(state_.answerTocheck.text);
    checkButton_->interactable = true;
}

void QuestionLoader::_OnHintFinishes() {
    if (hintMode() == GameHintMode::learning)
        start(loadNewQuestion());
    else
        answerClockStart_ = gameTime().now();
}

void QuestionLoader::checkAnswer() {
    // Both stay locked until the next question's stacks exist and one of them has changed.
    checkButton_->interactable = false;
    stackList->interactable = false;

    const float answerTime = secondsSince(answerClockStart_);
    const bool right = state_.answerTocheck.matches(question().answer);
    log::debug("Checking Answer: {}", right ? "RIGHT" : "WRONG");
    SoundManager::Instance->_PlayOneShotClip(right ? m_rightClip : m_wrongClip);
    // The log has no place for the blocks of each stack, so the section records stay the game's own.
    EndGameSection section = answerRecord(question().id, piles(), right, answerTime);
    frame_.attempts->record({.id = section.id, .data = section.section_attempt_data});
    // Moved away last, because the attempt log above still reads the section.
    resultTree().sections.push_back(std::move(section));

    if (right) {
        CollectingEffect::Instance->_Activateeffect(answerCircle->object().worldPosition());
        AddToScore(answerTime);
        ++state_.correctAnswer;
        // From here on, leaving must not lose the win.
        if (state_.enoughRight())
            level().end(Outcome::Won);
    } else {
        answerCircle->show(question().answer);
        // This may end the level through TryAgain, which is why the way on from a wrong answer is
        // taken only if the level has not ended.
        reduceOneHelth();
    }
    MenuController::Instance->_ActivatePostSubmitText(question().post_submit_text);
    // A winning answer goes this way too: its verdict is shown first, then loadNewQuestion finds
    // enough right answers and calls GameEnd.
    if (right)
        start(loadQuestion());
    else if (!level().ended())
        start(wrongAnswer());
}

// The bonus goes into the score and is also counted apart in speedyPoints. With a mark of 10 and a
// bonus of 3.7, the score grows by 13 and the speedy points by 3. An answer given exactly at the
// time limit is not counted as speedy. The leading 0.0 makes the sums double, so that adding two
// ints cannot overflow.
void QuestionLoader::AddToScore(float answerTime) {
    const Marks& marks = scoreRules().marks;
    const float bonus = marks.speedy.pointsAfter(answerTime);
    if (answerTime < marks.speedy.time_limit) {
        ++state_.speedyCount;
        state_.speedyPoints = truncate(0.0 + state_.speedyPoints + truncate(bonus));
        uiSpeedyText->flash(format("SPEEDY ANSWER + {}", truncate(bonus)), 0.2f, 1.2f);
    }
    state_.score = truncate(0.0 + state_.score + truncate(marks.normal.attempt + bonus));
    frame_.score->countTo(state_.score);
}

void QuestionLoader::reduceOneHelth() {
    // Going from 3 lives to 2 takes a heart; going from 1 to 0 loses the level instead.
    if (--state_.livesCount > 0)
        healthbar->loseOne();
    else
        TryAgain();
}

Task QuestionLoader::loadQuestion() {
    co_await answerCircle->showVerdict(true);
    co_await seconds(0.5f);
    co_await loadNewQuestion();
}

Task QuestionLoader::wrongAnswer() {
    co_await answerCircle->showVerdict(false);
    if (hintDueIn(GameHintMode::learning))
        hints()._OpenHint();
    else
        co_await loadNewQuestion();
}

void QuestionLoader::GameEnd() {
    level().end(Outcome::Won);
    const Bonuses bonuses = setEndPageCounts();
    uiBONUSText->show(bonusText({{"LIVES REMAINING BONUS + ", bonuses.remainingLives},
                                 {"SPEEDY ANSWER BONUS + ", state_.speedyPoints}}),
                      0);
    start(setUpEndGameData(true));
}

void QuestionLoader::TryAgain() {
    level().end(Outcome::Lost);
    setEndPageCounts();
    GamePlay->setActive(false);
    frame_.lossPage->setActive(true);
    start(setUpEndGameData(false));
}

// A score of 46 with 6 speedy points in it is passed on as 40 and 6. GameEnd announces the
// returned bonuses; TryAgain has no use for them.
Bonuses QuestionLoader::setEndPageCounts() {
    // The end page adds the speedy points again.
    return endPage().setCounts({.score = truncate(0.0 + state_.score - state_.speedyPoints),
                                .livesLeft = state_.livesCount,
                                .speedyAnswers = state_.speedyCount,
                                .speedyPoints = state_.speedyPoints});
}

// The record is written before any waiting, so it is in the tree however the level ended. After a
// loss TryAgain has already changed the pages; after a win the board stays for 1.5 seconds, which
// leaves time to see the bonus text.
Task QuestionLoader::setUpEndGameData(bool passed) {
    resultTree().game_id = ExtractGameStartPage::Instance->GSPM.game.id;
    resultTree().game_attempt_data = attemptRecord(scoreRules(), state_, passed, secondsSince(gameStartTime));
    if (!passed)
        co_return;
    co_await realSeconds(1.5f);
    GamePlay->setActive(false);
    frame_.winPage->setActive(true);
}

} // namespace tolvan::division
