#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/frame.h"
#include "frame/level/game_hint_mode.h"
#include "frame/play/countdown.h"
#include "games/conversion/results.h"
#include "games/conversion/time_out_fall.h"
#include "games/conversion/tower_feedback.h"

namespace tolvan::conversion {

/// The rules: hands out the blocks, judges each drop, runs the countdown and ends the level.
class ConversionGameController : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        BlockMovementHandler& blocks;
        TowerFeedback& feedback;
        TimeOutFall& fall;
        TimeBar timer;
        ProgressDots& OptionList;
        Text& m_question;
        Announcer& m_speedyText;
        Announcer& m_BONUSText;
        /// The wall behind the tower.
        Object& m_background;
        Object& TapToCountinePanal;
        Button& TapToCountineButton;
        /// Shown while the child cannot play.
        Object& Lock;
        /// Reminds the child to drag, after a hint of the introduction mode.
        Object& m_instructiuonhint;
        Object& winAnimation;
        /// The first-run demo: no countdown, and `m_wonbutton` ends the closing dialogue.
        bool m_introduction = false;
        Ref<Button> m_wonbutton{};
    };

    explicit ConversionGameController(const Parts& parts);

    static inline Ref<ConversionGameController> Instance;

    /// Shows the try-again page for "Try" and the win page otherwise. Only the first call counts.
    void GameEnd(std::string_view status);

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;
    void update() override;

private:
    enum class Phase {
        Waiting,
        /// From Play until the first block is out. The countdown already runs.
        Opening,
        BlockOut,
        /// From a drop until the next block is out.
        Checking,
        /// After a wrong drop, until the child taps.
        Explaining,
        Ended,
    };

    void GameStart();
    /// The pause itself is the frame's; see `IsPause`.
    void GamePause();
    void GameResume();
    Task NewSectionAnimation(float wait);
    /// Hands out the next block, or ends the section or the level.
    void FillOptionData();
    void endSection();
    /// Ends the level if it has been decided.
    bool endIfDecided();

    void CheckValidSet(int slot);
    EndGameMarks UpdateScore();
    /// Awards and announces the speedy marks of a right drop.
    int _SpeedyTextAnimation();
    Task explainWrongDrop(int slot);
    void TapToCountinueNewSection();
    Task AttemptedOptionAnimation(bool right);

    /// Opens the hint of the block last handed out, if the level is in that mode.
    Task _ShowHint(GameHintMode::m_HintMode mode);
    void _OnHintFinish();

    bool IsPause() const;
    void updateTimer();
    void GameComplete();
    void StopMove();
    void SetGameEndPageData();
    void sendCompletedSetAnalyticsEvent(std::string_view set_type) const;

    const csections& section() const;

    Frame frame;
    Ref<BlockMovementHandler> blocks;
    Ref<TowerFeedback> feedback;
    Ref<TimeOutFall> fall;
    TimeBar timer;
    Ref<ProgressDots> OptionList;
    Ref<Text> m_question;
    Ref<Announcer> m_speedyText, m_BONUSText;
    Ref<Object> m_background, TapToCountinePanal;
    Ref<Button> TapToCountineButton;
    Ref<Object> Lock, m_instructiuonhint, winAnimation;
    bool m_introduction;
    Ref<Button> m_wonbutton;
    const AudioClip m_startSection{"conversion/slide_in"};
    const AudioClip m_rightClip{"game/right"};
    const AudioClip m_wrongClip{"game/wrong"};
    const AudioClip m_CompleteSection{"game/complete"};

    Phase phase_ = Phase::Waiting;
    Results results_;
    int SectionCounter = 0;
    /// Blocks handed out in this section, the game's own first one included.
    int OptionCounter = 0;
    /// Right drops made, and needed to win.
    int attemptedOption = 0;
    int TotalOption = 0;
    int PerfectCount = 0;
    bool InvalidSequence = false;
    float TotalScore = 0;
    float OptionScore = 0;
    /// `MainTime` seconds, from Play on; its time left is `Spendtime`.
    std::optional<Countdown> countdown_;
    Ref<InputGate> gate_;
    /// Runs on over a slow or wrong drop; only a speedy drop or a complete set restarts it.
    float m_curruntOptionTimer = 0;
    bool pageShown_ = false;
    /// The tower fell when the time ran out.
    bool timedOut_ = false;
};

} // namespace tolvan::conversion
