#include "games/agility/answare_varifier.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "services/sound_manager.h"

namespace tolvan::agility {
namespace {

constexpr float inputLockSeconds = 1.5f;
constexpr float feedbackSeconds = 1;

/// Whatever marks a level hands out, a total stops at the end of its range.
void addPoints(int& total, float points) {
    total = truncate(0.0 + total + truncate(points));
}

} // namespace

AnswareVarifier::AnswareVarifier(const Parts& parts)
    : state_(parts.state), game_(parts.game), attempts_(parts.attempts), ql(parts.ql),
      planeHandler(parts.planeHandler), hHandler(parts.hHandler), spawner(parts.spawner),
      btnGroup(parts.btnGroup), speedyText(parts.speedyText) {}

void AnswareVarifier::onCreate() {
    btnGroup->onTap.add(*this, &AnswareVarifier::checkAnswer);
    planeHandler->onBottom.add(*this, &AnswareVarifier::bottomReached);
}

void AnswareVarifier::checkAnswer(int index) {
    if (!std::exchange(userInput, false))
        return;
    // The lock and the next step run on game time, which goes on under the pause panel and a hint: a step
    // under way is not held back by them; only the post-answer note stops it.
    callAfter(inputLockSeconds, [this] { EnableUserInput(); });
    if (!state_.playStatus() || !std::exchange(state_.checkAnswer, false))
        return;

    nextStep_ = callAfter(feedbackSeconds, [this] { SetNewQuestion(); });
    EndGameDataObject attempt{.displayed = true,
                              .time_spent = static_cast<float>(gameTime().now() - state_.questionStartTime),
                              .passed = index == state_.question().correctAnsIndex()};
    if (attempt.passed)
        attempt.marks = rightAnswer(index, attempt.time_spent);
    // Before the last heart can bring up the page that shows this report. The marks are in the record
    // that goes to the server, which also names the option tapped, so the game writes that one itself.
    attempts_->record({.id = state_.question().id, .data = attempt});
    if (!attempt.passed)
        wrongAnswer(index);
    setEndGameData(index, attempt);
}

EndGameMarks AnswareVarifier::rightAnswer(int index, float timeSpent) {
    SoundManager::Instance->_PlayOneShotClip(game_.m__rightanswerClip);
    planeHandler->OnRightAnswer();
    planeHandler->BoostPlane();
    spawner->moveAiroplane();
    btnGroup->markRight(index);

    AgilityGlobleVariables& game = state_;
    const Marks& marks = scoreRules().marks;
    float speedyPoint = 0;
    if (timeSpent < AgilityGlobleVariables::speedyTimeLimit) {
        ++game.speedyCount;
        speedyPoint = marks.speedy.pointsAfter(timeSpent);
        speedyText->flash(format("SPEEDY ANSWER + {}", truncate(speedyPoint)));
    }
    addPoints(game.totalNormalPoints, marks.normal.attempt);
    addPoints(game.totalSpeedyPOints, speedyPoint);
    addPoints(game.score, marks.normal.attempt + speedyPoint);
    return {.normal = truncate(marks.normal.attempt), .speedy = truncate(speedyPoint)};
}

void AnswareVarifier::wrongAnswer(int index) {
    SoundManager::Instance->_PlayOneShotClip(game_.m_wronganswerClip);
    btnGroup->markWrong(index);
    if (const int right = state_.question().correctAnsIndex(); right >= 0)
        btnGroup->reveal(right, index, feedbackSeconds);
    planeHandler->OnWrongAnswer();
    miss();
}

void AnswareVarifier::setEndGameData(int index, const EndGameDataObject& attempt) {
    const QuestionModel& question = state_.question();
    resultTree().sections.push_back({.id = question.id,
                                     .section_attempt_data = attempt,
                                     .attempted_option = question.getOptionID(index)});
}

void AnswareVarifier::bottomReached() {
    if (state_.checkAnswer && !state_.hinted)
        miss();
}

void AnswareVarifier::miss() {
    hHandler->ReduceOneHealth();
    openHint();
}

void AnswareVarifier::openHint() {
    state_.hinted = true;
    if (level().ended() || hintMode() != GameHintMode::learning || !hints().hasHint())
        return;
    // Closing the hint is the one step to the next question.
    nextStep_.stop();
    game_._ShowHint();
}

void AnswareVarifier::SetNewQuestion() {
    if (level().ended())
        return;
    if (const std::string& note = state_.question().post_submit_text; note.empty())
        ql->loadNewQuestion();
    else
        MenuController::Instance->_ActivatePostSubmitText(note);
}

} // namespace tolvan::agility
