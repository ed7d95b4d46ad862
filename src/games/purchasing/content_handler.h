#pragma once

#include "engine/audio/audio_clip.h"
#include "games/purchasing/answer_buttons.h"
#include "games/purchasing/mini_bar_setup.h"
#include "games/purchasing/purchasing_content.h"
#include "games/purchasing/purchasing_in_game_ui.h"
#include "games/purchasing/purchasing_main_menu.h"
#include "games/purchasing/question_line.h"

namespace tolvan::purchasing {

/// The rules: deals one card for each question, takes one answer to it, runs the clock while it waits,
/// and ends the level.
class ContentHandler : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        PlayClock& clock;
        AttemptLog& attempts;
        PurchasingMainMenu& menu;
        Button& m_PauseButton;
        PurchasingInGameUI& inGameUI;
        MiniBarSetup& miniBar;
        QuestionLine& questionLine;
        AnswerButtons& answers;
        /// Shown during a pause or a hint.
        Object& m_LockSymbol;
        /// Where the cards and the opening parade appear.
        Object& cardParent;
        Object& m_IconParent;
    };

    explicit ContentHandler(const Parts& parts);

protected:
    void onActivate() override;
    void update() override;

private:
    /// The opening parade, and then the first card.
    Task OnPlayButtonClicked();
    Task SetUpNewContent();
    /// Loads a question into a new card, the answer buttons and the hint scroll.
    void SetingTitleData(const PurchasingQuestions& question);
    void OnClickedMethod(OnThisButtonClicked& button);
    Task CheckingAnswer(Ref<OnThisButtonClicked> button);
    Task NewContentSetup();
    void FillObjectTimer();

    Ref<PlayClock> clock;
    Ref<AttemptLog> attempts;
    Ref<PurchasingMainMenu> menu;
    Ref<Button> m_PauseButton;
    Ref<PurchasingInGameUI> inGameUI;
    Ref<MiniBarSetup> miniBar;
    Ref<QuestionLine> questionLine;
    Ref<AnswerButtons> answers;
    Ref<Object> m_LockSymbol, cardParent, m_IconParent;
    const AudioClip openingClip{"purchasing/shop_bell"};
    const AudioClip m_rightAnswerClip{"purchasing/till"};
    const AudioClip m_wrongAnswerClip{"game/wrong"};

    /// Questions answered so far.
    std::size_t m_SectionCount = 0;
    Ref<PurchasingContent> m_CurruContent;
    /// The current question has been asked, and neither answered nor timed out.
    bool m_InputEnable = false;
    /// Answers are taken while a question is open, and neither the pause panel nor a hint shows.
    Ref<InputGate> gate_;
};

} // namespace tolvan::purchasing
