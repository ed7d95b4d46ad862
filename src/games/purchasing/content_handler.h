#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/level/game_hint_mode.h"
#include "games/purchasing/answer_buttons.h"
#include "games/purchasing/mini_bar_setup.h"
#include "games/purchasing/purchasing_content.h"
#include "games/purchasing/purchasing_in_game_ui.h"
#include "games/purchasing/question_line.h"

namespace tolvan::purchasing {

/// The rules: deals one card for each question, takes one answer to it, runs the clock while it waits,
/// and ends the level.
class ContentHandler : public Component {
public:
    Ref<Button> m_PlayButton;
    Ref<PurchasingInGameUI> inGameUI;
    Ref<MiniBarSetup> miniBar;
    Ref<QuestionLine> questionLine;
    Ref<AnswerButtons> answers;
    TimeBar timer;
    /// Where the cards and the opening parade appear.
    Ref<Object> cardParent, m_IconParent;
    /// Shown during a pause or a hint.
    Ref<Object> m_LockSymbol;
    AudioClip openingClip, m_rightAnswerClip, m_wrongAnswerClip, m_openHint;

protected:
    void onActivate() override;
    void update() override;

private:
    Task OnPlayButtonClicked();
    Task SetUpNewContent();
    void OnClickedMethod(OnThisButtonClicked& button);
    Task CheckingAnswer(Ref<OnThisButtonClicked> button);
    /// Opens the question's hint if the level is in that mode, and waits until it closes.
    Task ShowHint(GameHintMode::m_HintMode mode);
    void FillObjectTimer();
    bool answersOn() const;

    /// Questions answered so far.
    std::size_t m_SectionCount = 0;
    Ref<PurchasingContent> m_CurruContent;
    /// The current question has been asked, and neither answered nor timed out.
    bool m_InputEnable = false;
};

} // namespace tolvan::purchasing
