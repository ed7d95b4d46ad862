#pragma once

#include "frame/play/countdown.h"
#include "games/proportion/proportion_main_menu.h"
#include "games/proportion/results.h"
#include "games/proportion/set_effect.h"

namespace tolvan::proportion {

/// The rules: judges the column after each turn, runs the countdown and ends the level.
///
/// Input is switched off by a turn or the time-out, and on again only by the one sequence that follows
/// from it, so no two of these sequences ever run together.
class PrapotionContenthandler : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        ProportionMainMenu& menu;
        TivInputManager& touches;
        ChunkGenrator& board;
        SetEffect& effect;
        PraportionInGameUi& hud;
        TimeBar timer;
        AudioClip m_rotateClip;
    };

    explicit PrapotionContenthandler(const Parts& parts);

    /// A chunk has come to rest after a turn: finds the faces in front and judges them.
    void FindFacingDirection();

protected:
    void onActivate() override;
    /// Counts the frame's play time before the touches are read, so that a turn that starts in a frame
    /// leaves that frame's time counted.
    void update() override;

private:
    void onPlay();

    /// A set counts once in its section.
    Task CheckForAnsewr();
    Task miss();
    Task match(std::string key);
    Task StartSecondSection();

    void TimerImageFillerProcess();
    void finish();

    Frame frame;
    Ref<ProportionMainMenu> menu;
    Ref<TivInputManager> touches;
    Ref<ChunkGenrator> board;
    Ref<SetEffect> effect;
    Ref<PraportionInGameUi> hud;
    TimeBar timer;
    AudioClip m_rotateClip;

    Results results_;
    int m_ToWinAnswerCount = 0;
    /// Misses since the last set or the last time that the hints popped up.
    int TrialCounter = 0;
    /// The whole-game time, which runs only while the child may turn a chunk.
    std::optional<Countdown> countdown_;
    /// The blink has stopped with the time low. It starts again only after a pause.
    bool blinkStopped_ = false;
};

} // namespace tolvan::proportion
