#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/frame.h"
#include "frame/level/game_hint_mode.h"
#include "frame/play/countdown.h"
#include "games/discount/game_play_maker.h"
#include "games/discount/in_game_ui_discount.h"
#include "games/discount/results.h"

namespace tolvan::discount {

/// The rules: opens each section, judges the taps, runs the section timer and ends the level.
/// It must outlast the in-game panel, since it fills the result tree from the end page.
class DiscountManager : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        DiscountJson& content;
        GamePlayMaker& cards;
        InGameUIDiscount& panel;
        /// The time bar. It empties, and is filled again for the next section, but never blinks.
        TimeBar m_FillerImage;
    };

    explicit DiscountManager(const Parts& parts);

protected:
    void onActivate() override;
    void lateUpdate() override;

private:
    enum class Phase {
        /// Before, between and after the sections, and while a wrong tap is answered.
        Closed,
        Open,
        /// Just after a right tap. The timer runs on, but cannot end the section.
        Checking,
    };

    void GameDataFeeder();
    Task StartGame();
    Task GameSetUp();
    /// Opens the section for taps, after any introduction hint.
    Task OnChangingCardSetup();
    Task StartNewQuestion();
    /// Opens the section's hint if the level is in that mode, and waits until it is closed.
    Task ShowHint(GameHintMode::m_HintMode mode);

    void CompareAndReturenGo(Card& card);
    void recordTap(const Card& card, bool passed);
    void CorrectAnswer(Card& card);
    Task CheckForGameOver();
    Task WrongAnim(Ref<Card> card);
    /// Runs the section timer for a frame.
    void FillerMethod();

    Task LastCardDoneMoveToNextSection();
    Task TimeOverEffectAndStartNewQuestion();
    /// A section is over: ends the level if that decides it.
    void decide();
    void recordSection();
    Task OnGameOver();

    /// Taps pass, and the speedy clock runs.
    bool m_InputEnable() const { return gate_->accepts(); }
    const SectionsOfDiscount& section() const { return content_.m_Sections.at(m_CurruntQuestionCount); }
    bool lastCardTaken() const { return m_CurruntSequenceNo > std::ssize(section().ItemsList); }
    EndGameMarks levelMarks() const;

    Frame frame_;
    DiscountJson& content_;
    GamePlayMaker& cards_;
    InGameUIDiscount& panel_;
    TimeBar m_FillerImage;
    const AudioClip m_rightANswerClip{"discount/till"};
    const AudioClip m_wrongAnswerClip{"game/wrong"};
    const AudioClip m_TimeOverClip{"discount/time_over"};

    Phase phase_ = Phase::Closed;
    Results results_;
    /// The index of the section in play.
    int m_CurruntQuestionCount = 0;
    /// The sequence number that is due.
    int m_CurruntSequenceNo = 1;
    /// Sections completed, and needed to win.
    int m_AnswerCount = 0;
    int m_WinAnswerCount = 0;
    /// Taps pass while the section is open, and not under the pause.
    Ref<InputGate> gate_;
    /// The section timer.
    Countdown countdown_;
    /// The section timer runs, unless the game is paused. A wrong tap stops it until the next right one.
    bool m_BgTimer = false;
    /// The card that was pointed out earns nothing.
    bool m_IsLastAnswerWrong = false;
};

} // namespace tolvan::discount
