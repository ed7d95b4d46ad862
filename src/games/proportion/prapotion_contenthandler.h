#pragma once

#include "frame/frame.h"
#include "games/proportion/game_handler.h"
#include "games/proportion/praportion_in_game_ui.h"
#include "games/proportion/results.h"
#include "games/proportion/set_effect.h"

namespace tolvan::proportion {

/// The rules: opens play, judges the column after each turn, runs the countdown and ends the level.
///
/// Input is switched off by a turn or the time-out, and on again only by the one sequence that follows
/// from it, so no two of these sequences ever run together.
class PrapotionContenthandler : public Component {
public:
    Frame frame;
    Ref<PrapositionData> content;
    Ref<TivInputManager> touches;
    Ref<GameHandler> swipes;
    Ref<ChunkGenrator> board;
    /// Fades the board and what stands around it.
    Ref<CanvasGroup> boardGroup;
    Ref<SetEffect> effect;
    Ref<PraportionInGameUi> hud;
    TimeBar timer;
    Ref<Announcer> m_BONUSText;
    AudioClip m_rotateClip;

protected:
    void onActivate() override;
    void update() override;

private:
    void Startgame();
    Task EnableInput();
    /// Hands the scroll the hint of the section's last block, and says whether it should open now.
    bool prepareHint();
    /// Ends when the child has closed it.
    Task showHint();

    void FindFacingDirection();
    /// Whether the faces in front share a key that has not been matched in this section.
    bool newSetInFront() const;
    Task miss();
    Task match();
    Task StartSecondSection();

    void TimerImageFillerProcess();
    /// The closing animation and the end page, for the outcome that the level has been given.
    Task OnGameOver();

    const PrapotionSections& section() const { return content->sections.at(m_CurruntSection); }

    Results results_;
    int m_CurruntSection = 0;
    int m_ToWinAnswerCount = 0;
    /// Misses since the last set or the last time that the hints popped up.
    int TrialCounter = 0;
    /// Seconds left.
    float m_TotalTime = 0;
    /// The timer has begun to blink. Once stopped, the blink starts again only after a pause.
    bool m_StartSequence = false;
};

} // namespace tolvan::proportion
