/*
 * Runs the game from Play to the end of the level as a chain of tasks. A block opens by a tap or
 * by itself, its card unfolds, the countdown runs, and a tap or the timeout closes the answers;
 * _StartNewSubOptions() then scores it and ShowAfterHint() picks the next block, the next section
 * or the end. openBlock_ and attempt_ carry the current block through the chain, and
 * m_canSubOptionClick decides whether time and taps count.
 */
#include "games/refinement/refineui_setup.h"

#include "engine/scene/time.h"
#include "frame/effects/collecting_effect.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::refinement {
namespace {

constexpr float blinkBelowSeconds = 4;

SoundManager& sound() {
    return SoundManager::Instance;
}

} // namespace

// Only the pause stops a block's countdown and its answers; no hint opens while they run.
RefineuiSetup::RefineuiSetup(const Parts& parts)
    : frame(parts.frame), content_(parts.content), handller_(parts.handller),
      m_optionPanel(parts.m_optionPanel), card_(parts.card), m_lifeObjectsList(parts.m_lifeObjectsList),
      m_MainQuestion(parts.m_MainQuestion), replay_(parts.replay),
      countdown_(Countdown::Parts{.clock = *frame.clock,
                                  .bar = card_->timer(),
                                  .hints = UnderHints::RunOn,
                                  .fromTimeUsed = true,
                                  .lowBelowSeconds = blinkBelowSeconds}) {}

void RefineuiSetup::onActivate() {
    // The answers, like the countdown, are refused only under the pause.
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = *frame.clock,
            .refused = [this] { return !m_canSubOptionClick; },
            .hints = UnderHints::RunOn,
        });
    listen(frame.play->onClick, &RefineuiSetup::_PlayButtonMethod);
    listen(replay_->onClick, &RefineuiSetup::startVoiceAudio);
    // Mind the capital: _myClickEvent takes a block, _MyClickEvent an answer.
    listen(m_optionPanel->onChosen, &RefineuiSetup::_myClickEvent);
    listen(card_->onAnswer, &RefineuiSetup::_MyClickEvent);
}

void RefineuiSetup::update() {
    if (countingDown())
        _TimerFiller();
}

bool RefineuiSetup::countingDown() const {
    return gate_->accepts();
}

// Closing the answers also stops the countdown and stores the time used in attempt_, so both a tap
// and a timeout have it ready for the score.
void RefineuiSetup::awaitAnswer(bool awaited) {
    m_canSubOptionClick = awaited;
    card_->acceptAnswers(awaited);
    if (awaited)
        return;
    countdown_.stop();
    attempt_.m_currntOptionTimer = countdown_.used();
}

void RefineuiSetup::_PlayButtonMethod() {
    m_lifeObjectsList->setUp(truncate(scoreRules().limiter.lives));
    _setupNewGameData();
}

// Runs once per section. The hearts are set up only by Play, so losses carry over.
void RefineuiSetup::_setupNewGameData() {
    m_optionPanel->setUp(static_cast<int>(section().block.size()));
    startVoiceAudio();
}

void RefineuiSetup::startVoiceAudio() {
    // A second tap on replay would otherwise leave two tasks writing the same question line.
    speaking_.stop();
    speaking_ = start(speakQuestion());
}

Task RefineuiSetup::speakQuestion() {
    co_await sound().setQuestionText(m_MainQuestion, section().question, section().audio_url);
    // The open block may make no sense without its own line.
    co_await realSeconds(1);
    if (card_->isOut())
        m_MainQuestion->setText(block().section_question);
}

void RefineuiSetup::_myClickEvent(int index) {
    openBlock_ = index;
    // Needed because only a right answer writes m_CurruntAnswerStatus: after a right block, a
    // wrong one would still count as right.
    attempt_ = {};
    sound()._PlayOneShotClip(m_optionClip);
    hints().m_hintstructure = block().hint_structure;
    m_MainQuestion->setText(block().section_question);
    start(_setupSubOptionPanel(m_optionPanel->open(index)));
}

Task RefineuiSetup::_setupSubOptionPanel(Ref<RefinmentOptions> button) {
    co_await card_->unfold(button, block());
    // The countdown starts after this hint is closed, so reading it costs no time.
    if (hintDueIn(GameHintMode::introduction))
        co_await ShowHint();
    start(_StartTimer());
}

Task RefineuiSetup::_StartTimer() {
    co_await realSeconds(0.2f);
    countdown_.start(static_cast<float>(block().time));
    awaitAnswer(true);
}

void RefineuiSetup::_TimerFiller() {
    if (countdown_.tick()) {
        // Comes first so that the gate refuses the next update(); a second timeout would cost a
        // second heart.
        awaitAnswer(false);
        _OnWrongAnswer();
    }
}

void RefineuiSetup::_MyClickEvent(int index) {
    // The time may have run out under the finger.
    if (!countingDown())
        return;
    // From here a second tap stops at the check above, so a block is answered once.
    awaitAnswer(false);
    start(_OnClickAnimationAndCallBack(index));
}

Task RefineuiSetup::_OnClickAnimationAndCallBack(int index) {
    const ROption& option = block().option.at(index);
    attempt_.m_curruntSubBlockID = option.id;
    card_->answer(index).showResult(option.correct, 0.1f);
    sound()._PlayOneShotClip(option.correct ? m_rightClip : m_wrongClip);

    if (option.correct) {
        CollectingEffect::Instance->_Activateeffect(card_->answer(index).object().worldPosition());
        co_await realSeconds(0.1f);
        _OnRightAnswer();
    } else {
        // Stays off through the reveal until _StartNewSubOptions() turns it on again.
        frame.pause->interactable = false;
        co_await realSeconds(0.3f);
        _OnWrongAttemptShowCorrectAnswer();
        co_await realSeconds(0.3f);
        _OnWrongAnswer();
    }
}

// Marks the first correct answer, or nothing if none is flagged. Only a wrong tap leads here; a
// timeout goes straight to _OnWrongAnswer().
void RefineuiSetup::_OnWrongAttemptShowCorrectAnswer() {
    const std::vector<ROption>& options = block().option;
    if (const auto right = std::ranges::find_if(options, &ROption::correct); right != options.end())
        card_->answer(static_cast<int>(right - options.begin())).showResult(true, 0.2f);
}

void RefineuiSetup::_OnRightAnswer() {
    attempt_.m_CurruntAnswerStatus = true;
    start(_StartNewSubOptions());
}

void RefineuiSetup::_OnWrongAnswer() {
    sound()._PlayOneShotClip(m_LiveLostClip, 1);
    m_lifeObjectsList->loseOne();
    start(_StartNewSubOptions());
}

Task RefineuiSetup::_StartNewSubOptions() {
    m_optionPanel->block(openBlock_).showResult(attempt_.m_CurruntAnswerStatus);
    // The score has to be in before secureWin() may end the level.
    handller_->_ScoreUpdator(attempt_);

    const bool explain = !attempt_.m_CurruntAnswerStatus && hintDueIn(GameHintMode::learning);
    // Leaving a won level waits for its upload, which an open hint would hold up.
    if (!explain)
        secureWin();
    co_await realSeconds(1);
    frame.pause->interactable = true;
    if (explain) {
        co_await ShowHint();
        secureWin();
    }
    start(ShowAfterHint());
}

// The current block was marked as opened when it was chosen, so on the last block firstUnopened()
// is already empty here. With no heart left the level is not won, and ShowAfterHint() ends it as
// lost.
void RefineuiSetup::secureWin() {
    if (m_lifeObjectsList->left() > 0 && lastSection() && !m_optionPanel->firstUnopened())
        level().end(Outcome::Won);
}

// Reports go out before the next step, since choosing another block clears attempt_. Having no
// hearts is tested first, so it outweighs unopened blocks. A won level has already been ended by
// secureWin(), and only its _Gameover() is left to start.
Task RefineuiSetup::ShowAfterHint() {
    co_await card_->foldAway();
    m_MainQuestion->setText(section().question);
    _ContentReportSetup();
    handller_->_DataToBeSendOnEveryQuestion(attempt_);
    co_await realSeconds(0.1f);

    if (m_lifeObjectsList->left() == 0) {
        level().end(Outcome::Lost);
        start(handller_->_Gameover(0));
    } else if (m_optionPanel->firstUnopened()) {
        co_await realSeconds(0.5f);
        start(_StartAutomatiOption());
    } else {
        handller_->_DataUploadOnSectionEnd(section().id);
        co_await realSeconds(0.2f);
        start(lastSection() ? handller_->_Gameover(m_lifeObjectsList->left()) : _StartingNextSection());
    }
}

Task RefineuiSetup::_StartAutomatiOption() {
    co_await frame.clock->untilResumed();
    // Has a value: ShowAfterHint() has just found one, and the buttons have been off since the
    // first tap, so no tap opens a block meanwhile.
    _myClickEvent(m_optionPanel->firstUnopened().value());
}

Task RefineuiSetup::_StartingNextSection() {
    co_await realSeconds(0.1f);
    m_optionPanel->clear();
    // clear() shrinks the old blocks for 0.25 s, so they are gone before the new row appears.
    co_await realSeconds(0.5f);
    co_await frame.clock->untilResumed();
    ++m_CurruntSetction;
    _setupNewGameData();
}

bool RefineuiSetup::hintDueIn(GameHintMode::m_HintMode mode) const {
    return hintMode() == mode && hints().hasHint();
}

Task RefineuiSetup::ShowHint() {
    co_await frame.clock->untilResumed();
    sound()._PlayOneShotClip(m_openHint, 1);
    hints()._OpenHint();
    co_await frame.clock->untilHintClosed();
    sound()._PlayOneShotClip(m_openHint, 1);
}

void RefineuiSetup::_ContentReportSetup() const {
    // Every block gets a row of its own, even if another has the same id.
    const std::vector<ContertReport>& kinds = ExtractGameStartPage::Instance->m_CR;
    // A block whose id is not in the list gets no row.
    if (const auto kind = std::ranges::find(kinds, block().id, &ContertReport::id); kind != kinds.end())
        report().m_CL.push_back({.Id = kind->id,
                                 .Title = kind->title,
                                 .Sub_title = kind->sub_title,
                                 .Right_Attempt = attempt_.m_CurruntAnswerStatus});
}

} // namespace tolvan::refinement
