#pragma once

#include "frame/play/countdown.h"
#include "games/proportion/game_handler.h"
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
    Frame frame;
    Ref<ProportionMainMenu> menu;
    Ref<TivInputManager> touches;
    Ref<GameHandler> swipes;
    Ref<ChunkGenrator> board;
    Ref<SetEffect> effect;
    Ref<PraportionInGameUi> hud;
    TimeBar timer;
    AudioClip m_rotateClip;

protected:
    void onActivate() override;
    void update() override;

private:
    void onPlay();

    void FindFacingDirection();
    /// A set counts once in its section.
    Task CheckForAnsewr();
    Task miss();
    Task match(std::string key);
    Task StartSecondSection();

    void TimerImageFillerProcess();
    void finish();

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
