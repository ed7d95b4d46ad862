#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/agility/answare_varifier.h"

namespace tolvan::agility {

/// Reads the content when the level arrives, and puts one question at a time on screen.
class AgilityQuestionLoader : public Component {
public:
    Ref<AnswareVarifier> af;
    Ref<HealthHandler> hh;
    Ref<AiroPlaneMovementHandler> m_Plane;
    Ref<ProgressLineSpawner> ladder;
    Ref<OptionButtons> buttonGroup;
    Ref<Text> questionText, uiHighScore;
    Ref<Button> playButton;
    /// The game's own scenery, which gives way to the landscape for the dialogues.
    Ref<Object> m_background;

    /// Moves on to the next question, or ends the game when there is none.
    void loadNewQuestion();

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void LoadQuestionOnPlay();
    void loadQuestionsToList();
    void loadHighScore();
    void _OnPlayButton();
    void _OnBackgroundChanges() { m_background->setActive(false); }
    void introduceQuestion();
    void finish();

    bool m_played = false;
};

} // namespace tolvan::agility
