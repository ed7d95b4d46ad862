#pragma once

#include "frame/frame.h"
#include "games/proportion/chunk_genrator.h"
#include "games/proportion/praportion_in_game_ui.h"
#include "games/proportion/tiv_input_manager.h"

namespace tolvan::proportion {

/// What comes before and after play: brings each section on, with the instruction or the hint that is
/// due, and takes the board away for the end page.
class ProportionMainMenu : public Component {
public:
    struct Parts {
        PlayClock& clock;
        ChunkGenrator& board;
        /// Fades the board and what stands around it.
        CanvasGroup& boardGroup;
        TivInputManager& touches;
        PraportionInGameUi& hud;
        Announcer& m_BONUSText;
        Object& m_GameoverPanel;
        Object& m_TryAgainPanel;
    };

    explicit ProportionMainMenu(Parts parts);

    // Each of these two switches input on when its section is ready.
    void Startgame();
    Task bringNextSection();

    /// The closing animation and the end page, for the outcome that the level has been given.
    Task OnGameOver(int score, float secondsLeft);

private:
    Task EnableInput();
    /// Hands the scroll the hint of the section's last block, and says whether it should open now.
    bool prepareHint();

    Ref<PlayClock> clock_;
    Ref<ChunkGenrator> board_;
    Ref<CanvasGroup> boardGroup_;
    Ref<TivInputManager> touches_;
    Ref<PraportionInGameUi> hud_;
    Ref<Announcer> m_BONUSText;
    Ref<Object> m_GameoverPanel, m_TryAgainPanel;
};

} // namespace tolvan::proportion
