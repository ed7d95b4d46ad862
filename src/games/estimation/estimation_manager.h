#pragma once

#include "frame/frame.h"
#include "frame/level/level_flow.h"
#include "frame/play/countdown.h"
#include "games/estimation/answer_panel.h"
#include "games/estimation/celebration.h"
#include "games/estimation/estimation_bar_control.h"
#include "games/estimation/sum_container.h"

namespace tolvan::estimation {

/// The rules: asks each section, runs the countdown, grades the answers and ends the level.
class EstimationManager : public Component {
public:
    struct Parts {
        Frame frame;
        EstimationJson& content;
        SumContainer& board;
        EstimationBarControl& marker;
        AnswerPanel& panel;
        Celebration& celebration;
        TimeBar timer;
        Announcer &m_AccurateText, &m_BONUSText;
        /// Shown while a hint or the pause is up.
        Object& m_LockImage;
        AudioClip m_onBullsEyeClip{}, m_onNiceClip{}, m_wrongClip{};
    };

    explicit EstimationManager(Parts parts);

protected:
    void onActivate() override;
    void update() override;

private:
    void PlayButton();
    void OnPause();
    Task OnResume();

    /// Lays the current section out after a delay, and opens it for an answer.
    Task askSection(float delay);
    /// Hands the current section to the board and the hint scroll.
    void SetupData();
    /// Waits until the finger has been off the screen for a moment.
    Task SetInput();
    /// Opens the section's hint, if it has one, and waits for it to close.
    Task ShowHint();
    /// Counts the time of one frame of play off the level's and the question's times.
    void countDown();

    /// From the marker's release to the next section or the end.
    Task checkAnswer();
    void showAnswer(Grade grade);
    void GameScoreUpdater(int Adder, int bonus);
    void UpdateJsonDataOnQuestionEnd(int A, Grade grade);
    void RunAfterShowingHint();

    /// Running out of sections loses the level as running out of time does.
    Task OnGameover(Outcome outcome);
    /// Hands the counts to the end page and shows the bonuses.
    void GameOver(Outcome outcome);
    void UploadJsonDataOnGameover();

    const EstimationSections& section() const { return content->EM.sections.at(m_CurruntSectionNo); }

    Frame frame;
    Ref<EstimationJson> content;
    Ref<SumContainer> board;
    Ref<EstimationBarControl> marker;
    Ref<AnswerPanel> panel;
    Ref<Celebration> celebration;
    TimeBar timer;
    Ref<Announcer> m_AccurateText, m_BONUSText;
    Ref<Object> m_LockImage;
    AudioClip m_onBullsEyeClip, m_onNiceClip, m_wrongClip;

    /// The countdown runs and the marker moves only while the gate accepts input: while this is set,
    /// `m_Paused` is not, and the clock runs.
    bool answerAwaited_ = false;
    /// Outlasts the pause panel until the finger that resumed has left.
    bool m_Paused = false;
    TaskHandle resuming_;
    /// Lets the child's presses reach the marker, and shows `m_LockImage` while a hint or the pause is up.
    Ref<InputGate> gate_;

    std::size_t m_CurruntSectionNo = 0;
    int m_WinQuestionCount = 0;
    int m_NormalAttemp = 0;
    /// The extra marks of a bullseye.
    int m_ActualMul = 0;

    /// `m_TotalFillerCount` seconds from Play on; its time left is `m_TotalTime`.
    std::optional<Countdown> countdown_;
    float m_TimeTakenForOneQuestion = 0;
    /// Added up frame by frame, so it may differ in the last digits from the sum of the answers' times.
    float m_TimeTakenForWholeGame = 0;
    int m_AccurateAswers = 0;
    double m_GameScore = 0;
    double m_TotalBonusPoints = 0;
};

} // namespace tolvan::estimation
