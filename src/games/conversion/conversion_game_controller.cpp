/*
 * Runs a level as a loop of phases: a section opens with one block placed by the game, then blocks
 * are handed out one at a time, dropped and judged. A right drop moves on by itself and a wrong
 * one waits for a tap, but both return to FillOptionData, which hands out the next block, closes
 * the section or ends the level. The shared phase_ decides both whether input is taken and whether
 * time runs. Winning, running out of sections and running out of time all lead to GameEnd, which
 * shows a single page.
 */
#include "games/conversion/conversion_game_controller.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/telemetry/telemetry.h"
#include "engine/tween/animation.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/report/graph_controller.h"
#include "games/conversion/input_manager.h"
#include "games/conversion/tower_order.h"
#include "services/sound_manager.h"

namespace tolvan::conversion {
namespace {

const std::vector<csections>& sections() {
    return ExtractJsonConversion::Instance->CM.sections;
}

void play(const AudioClip& clip) {
    SoundManager::Instance->_PlayOneShotClip(clip);
}

void sendGameEvent(std::string_view event_type) {
    analytics().send("game_event", {{"game_type", "conversion"}, {"set_type", event_type}});
}

} // namespace

ConversionGameController::ConversionGameController(const Parts& parts)
    : frame(parts.frame), blocks(parts.blocks), feedback(parts.feedback), fall(parts.fall),
      timer(parts.timer), OptionList(parts.OptionList), m_question(parts.m_question),
      m_speedyText(parts.m_speedyText), m_BONUSText(parts.m_BONUSText), m_background(parts.m_background),
      TapToCountinePanal(parts.TapToCountinePanal), TapToCountineButton(parts.TapToCountineButton),
      Lock(parts.Lock), m_instructiuonhint(parts.m_instructiuonhint), winAnimation(parts.winAnimation),
      m_introduction(parts.m_introduction), m_wonbutton(parts.m_wonbutton) {}

void ConversionGameController::onActivate() {
    // Activation can happen more than once, and the test keeps a second gate from being added.
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = frame.clock,
            .padlock = Lock,
            .locked = [this] { return phase_ == Phase::Explaining; },
            .refused = [this] { return phase_ != Phase::BlockOut; },
            // The scroll covers the tower; the padlock speaks only of the pause and a wrong drop.
            .padlockUnderHints = false,
        });
    listen(frame.play->onClick, &ConversionGameController::GameStart);
    listen(frame.pause->onClick, &ConversionGameController::GamePause);
    listen(frame.resume->onClick, &ConversionGameController::GameResume);
    listen(TapToCountineButton->onClick, &ConversionGameController::TapToCountinueNewSection);
    listen(blocks->onPicked, [this] { m_instructiuonhint->setActive(false); });
    listen(blocks->onDropped, &ConversionGameController::CheckValidSet);
    listen(fall->floor().onStopped, &ConversionGameController::StopMove);
    listen(HintController::_HintFinished, &ConversionGameController::_OnHintFinish);
    // The outcome is read when the event is raised, not when the listener is set up.
    listen(GameEndPage::_UploadJsonDataNow, [this] { results_.SetUploadGameAttemptData(level().won()); });
}

void ConversionGameController::update() {
    // In the introduction nothing advances the clocks, so its countdown cannot expire and every
    // recorded block time is zero.
    if (!IsPause() && !m_introduction)
        updateTimer();
    // Asked after updateTimer, so a time-out found in this frame has already moved phase_ to Ended
    // and the gate refuses at once.
    InputManager::Instance->userInput = gate_->accepts();
}

// Time runs only in Opening and BlockOut. Judging a drop, reading an explanation and sliding in a
// later section therefore cost the child nothing.
bool ConversionGameController::IsPause() const {
    return (phase_ != Phase::Opening && phase_ != Phase::BlockOut) || !frame.clock->running();
}

// at() throws once SectionCounter equals the number of sections, so callers go through
// endIfDecided first, which ends the level at that count.
const csections& ConversionGameController::section() const {
    return sections().at(SectionCounter);
}

void ConversionGameController::GameStart() {
    phase_ = Phase::Opening;
    // The countdown does not exist before this. Waiting counts as a pause, which keeps updateTimer
    // from reaching the empty optional earlier.
    countdown_.emplace(Countdown::Parts{.clock = frame.clock, .bar = timer});
    countdown_->start(scoreRules().limiter.time.per_game);
    OptionScore = scoreRules().marks.normal.attempt;
    TotalOption = truncate(scoreRules().limiter.options);
    OptionList->setUp(TotalOption);
    start(NewSectionAnimation(0));
}

void ConversionGameController::GamePause() {
    sendGameEvent("game_pause");
}

void ConversionGameController::GameResume() {
    sendGameEvent("game_resume");
}

// Opens the section at SectionCounter, or stops at once if the level is over. The waits are in
// real seconds, so untilResumed is needed after them to hold the new blocks back during a pause.
Task ConversionGameController::NewSectionAnimation(float wait) {
    if (endIfDecided())
        co_return;
    m_question->setText("");
    co_await realSeconds(wait);
    feedback->slideOut();
    co_await realSeconds(0.51f);
    co_await frame.clock->untilResumed();

    const coptions& first = section().options.front();
    feedback->slideIn(static_cast<int>(section().options.size()));
    play(m_startSection);
    blocks->ShowIntroductionHint();
    blocks->SpawnFirstBlock(first);
    InvalidSequence = false;
    // The first block is already in the tower, so counting starts at one. It is recorded as right
    // with no marks, but it does not raise attemptedOption and so brings the win no nearer.
    OptionCounter = 1;
    results_.SetUploadItemData(first.id, true, m_curruntOptionTimer, {});
    FillOptionData();
    // FillOptionData may have ended the section or the level instead. A section with a single
    // block does so here, and there is then no question to ask.
    if (phase_ != Phase::BlockOut)
        co_return;

    // A quick child may have gone on to other blocks by the time the question has been spoken.
    const Ref<OptionDetails> foundation = blocks->tower().front();
    co_await SoundManager::Instance->setQuestionText(m_question, section().question, section().audio_url);
    if (foundation && blocks->tower().size() == 1)
        co_await _ShowHint(GameHintMode::introduction);
}

void ConversionGameController::FillOptionData() {
    // Input stays closed until the new block exists; only the last line of this method opens it
    // again.
    phase_ = Phase::Checking;
    if (endIfDecided())
        return;
    // In a section of three blocks the counter is 1 on the first call, which hands out option 1.
    // The next call hands out option 2, and the one after finds 3 and closes the section.
    if (OptionCounter == std::ssize(section().options))
        return endSection();
    const coptions& option = section().options[OptionCounter++];
    // Set before BlockOut, because the callers open the introduction hint right after this method
    // returns and _ShowHint reads it from here.
    hints().m_hintstructure = option.hint_structure;
    blocks->SpawnNewBlock(option);
    phase_ = Phase::BlockOut;
}

void ConversionGameController::endSection() {
    // The id must be read before SectionCounter moves on, or the record would carry the next
    // section's id.
    results_.SetUploadSectionData(section().id);
    OptionCounter = 0;
    ++SectionCounter;
    sendCompletedSetAnalyticsEvent(InvalidSequence ? "imperfect_set" : "perfect_set");
    if (!InvalidSequence) {
        play(m_CompleteSection);
        feedback->PerfectSequenceAnimation();
        ++PerfectCount;
        m_curruntOptionTimer = 0;
        if (const int PerfectSetScore = truncate(scoreRules().marks.completed_set); PerfectSetScore > 0) {
            // The last drop's speedy line may still be showing. It is kept as the first line, as
            // in "SPEEDY ANSWER + 3" above "COMPLETE SET  +10", since a new flash would replace
            // it. The marks are only announced here; the end page is given PerfectCount.
            const std::string speedy = m_speedyText->text();
            m_speedyText->flash(
                format("{}{}COMPLETE SET  +{}", speedy, speedy.empty() ? "" : "\n", PerfectSetScore), 0.2f,
                2);
        }
    }
    // Only a perfect section waits three seconds for its celebration. If that was the last
    // section, endIfDecided stops the new task in its first step.
    start(NewSectionAnimation(InvalidSequence ? 0 : 3));
}

bool ConversionGameController::endIfDecided() {
    // The win is tested first, so a last block that also reaches the goal wins the level. The
    // result is also true when the level was ended elsewhere.
    if (attemptedOption >= TotalOption)
        GameComplete();
    else if (SectionCounter == std::ssize(sections()))
        GameEnd("Try");
    return level().ended();
}

void ConversionGameController::CheckValidSet(int slot) {
    OptionDetails& block = blocks->tower().at(slot);
    const bool right = isValidSequence(blocks->sequences());
    // Leaving BlockOut before anything else closes the input and stops the clocks for the whole of
    // the judging.
    phase_ = right ? Phase::Checking : Phase::Explaining;
    play(right ? m_rightClip : m_wrongClip);
    feedback->judge(block, right);
    sendCompletedSetAnalyticsEvent(right ? "correct_option_attempt" : "incorrect_option_attempt");
    // Must come before the drop is recorded, because UpdateScore adds the recorded speedy marks
    // and the new ones itself. With 5 on record and 3 new, the count-up starts 8 above TotalScore;
    // recording first would make it 11.
    const EndGameMarks marks = right ? UpdateScore() : EndGameMarks{};
    results_.SetUploadItemData(block.option().id, right, m_curruntOptionTimer, marks);

    if (right) {
        // A wrong drop gets its status only when the child taps to continue.
        report().lstStatus.push_back(true);
        CollectingEffect::Instance->_Activateeffect(block.object().worldPosition());
        start(AttemptedOptionAnimation(true));
    } else {
        InvalidSequence = true;
        // The explanation and the learning hint run side by side; neither waits for the other.
        start(explainWrongDrop(slot));
        start(_ShowHint(GameHintMode::learning));
    }
}

int ConversionGameController::_SpeedyTextAnimation() {
    const float m_speedyMaxTime = scoreRules().marks.speedy.time_limit;
    const int m_speedyMaxMarks = truncate(scoreRules().marks.speedy.max_marks);
    const Speedy rule{m_speedyMaxTime, static_cast<float>(m_speedyMaxMarks)};
    // Fractions are dropped: 2.9 points award 2, while 0.9 awards nothing and is not announced.
    const int speedy = truncate(rule.pointsAfter(m_curruntOptionTimer));
    if (speedy > 0) {
        m_speedyText->flash(format("SPEEDY ANSWER + {}", speedy));
        // The reset is delayed because CheckValidSet still has to record this drop's time after
        // the score is updated.
        callAfter(1.2f, [this] { m_curruntOptionTimer = 0; });
    } else if (m_curruntOptionTimer < m_speedyMaxTime) {
        m_curruntOptionTimer = 0;
    }
    return speedy;
}

EndGameMarks ConversionGameController::UpdateScore() {
    const int speedy = _SpeedyTextAnimation();
    // Speedy marks reach only the records, though they give the count-up a head start.
    const int from = truncate(0.0 + TotalScore + results_.speedyMarks() + speedy);
    // The start of the count-up was taken before this addition. With a total of 20, 8 speedy marks
    // and 10 per block, the display counts from 28 to 30.
    TotalScore += OptionScore;
    frame.score->countFromTo(from, truncate(TotalScore));
    return {.normal = truncate(OptionScore), .speedy = speedy};
}

// The tap panel appears only when the explanation has finished, so it cannot be skipped. The phase
// stays Explaining until that tap.
Task ConversionGameController::explainWrongDrop(int slot) {
    co_await feedback->explain(slot, rightfulSlot(blocks->sequences(), slot));
    TapToCountinePanal->setActive(true);
}

void ConversionGameController::TapToCountinueNewSection() {
    sendGameEvent("tap_to_continue");
    // This takes the padlock's condition away while still refusing input, so nothing can be
    // dragged before the next block is out.
    phase_ = Phase::Checking;
    TapToCountinePanal->setActive(false);
    feedback->Closehint();
    report().lstStatus.push_back(false);
    start(AttemptedOptionAnimation(false));
}

Task ConversionGameController::AttemptedOptionAnimation(bool right) {
    if (right) {
        // The old count is the dot's index: the third right drop marks dot 2 and leaves the count
        // at 3. Wrong drops leave it alone.
        OptionList->mark(attemptedOption++);
        // From here on, leaving must not lose the win.
        if (attemptedOption >= TotalOption)
            level().end(Outcome::Won);
    }
    co_await realSeconds(right ? 0.3f : 0.2f);
    co_await frame.clock->untilResumed();
    FillOptionData();
    // No block is out if FillOptionData closed the section or the level, and a hint would then
    // have nothing to speak of.
    if (phase_ == Phase::BlockOut)
        co_await _ShowHint(GameHintMode::introduction);
}

Task ConversionGameController::_ShowHint(GameHintMode::m_HintMode mode) {
    co_await frame.clock->untilResumed();
    if (hintMode() == mode && hints().hasHint())
        hints()._OpenHint();
}

void ConversionGameController::_OnHintFinish() {
    m_instructiuonhint->setActive(hintMode() == GameHintMode::introduction);
}

void ConversionGameController::updateTimer() {
    const float delta = frame.clock->delta();
    m_curruntOptionTimer += delta;
    results_.addTime(delta);
    // No page is opened here. The floor of the fall raises onStopped when it comes to rest, and
    // StopMove then calls GameEnd.
    if (countdown_->tick()) {
        phase_ = Phase::Ended;
        level().end(Outcome::Lost);
        // An opening or a hint may still be waiting, and would otherwise go on to spawn blocks
        // during the fall.
        stopAllTasks();
        m_instructiuonhint->setActive(false);
        blocks->hideIntroductionHint();
        m_background->setActive(false);
        fall->GameOverAnimation(feedback->top());
    } else if (countdown_->low()) {
        // One wobble at a time, so that it stops whenever the countdown does.
        fall->bar().get<Animation>().play();
    }
}

void ConversionGameController::StopMove() {
    fall->freeze();
    // Set before GameEnd, which hands it to the end page within the same call.
    timedOut_ = true;
    GameEnd("Try");
}

void ConversionGameController::GameComplete() {
    phase_ = Phase::Ended;
    level().end(Outcome::Won);
    stopAllTasks();
    sendGameEvent("game_complete");
    if (m_introduction)
        DialogueSystem::Instance->m_finish = m_wonbutton;
    frame.score->show(truncate(TotalScore));
    // The total is a float and may hold a fraction: 12.5 is written here in full, where the line
    // above passes 12.
    frame.score->text().setText(format("{}", TotalScore));
    winAnimation->setActive(true);
    // The end of the win animation also calls GameEnd. Whichever comes first shows the page, and
    // the other returns early.
    callAfter(0.5f, [this] { GameEnd("GameEnd"); });
}

void ConversionGameController::GameEnd(std::string_view status) {
    if (std::exchange(pageShown_, true))
        return;
    phase_ = Phase::Ended;
    level().end(status == "Try" ? Outcome::Lost : Outcome::Won);
    sendGameEvent("game_end");
    // The counts must reach the end page before the delayed call below brings a page up. That call
    // chooses the page by the level's outcome, not by the status word.
    SetGameEndPageData();
    callAfter(0.3f, [this] { (level().won() ? frame.winPage : frame.lossPage)->setActive(true); });
}

// Needs GameStart to have run, since it reads the countdown. The bonuses are announced only after
// a win, though the counts are passed on either way.
void ConversionGameController::SetGameEndPageData() {
    const Bonuses bonuses = endPage().setCounts({.score = truncate(TotalScore),
                                                 .perfectSets = PerfectCount,
                                                 .secondsLeft = truncate(countdown_->left()),
                                                 .timedOut = timedOut_});
    m_speedyText->hide();
    if (level().won())
        m_BONUSText->flash(bonusText({{"TIME REMAINING BONUS  + ", bonuses.remainingTime},
                                      {"COMPLETE SETS BONUS  + ", bonuses.perfectSets}}),
                           0.2f, 4);
}

void ConversionGameController::sendCompletedSetAnalyticsEvent(std::string_view set_type) const {
    analytics().send("question_event", {{"game_type", "conversion"},
                                        {"set_type", set_type},
                                        {"section_counter", SectionCounter},
                                        {"option_counter", OptionCounter}});
}

} // namespace tolvan::conversion
