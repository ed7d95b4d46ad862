#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/agility/airo_plane_movement_handler.h"
#include "games/agility/health_handler.h"
#include "games/agility/option_buttons.h"
#include "games/agility/progress_line_spawner.h"

namespace tolvan::agility {

/// Reads the content when the level arrives, and puts one question at a time on screen.
class AgilityQuestionLoader : public Component {
public:
    struct Parts {
        AgilityGlobleVariables& state;
        HealthHandler& hh;
        AiroPlaneMovementHandler& m_Plane;
        ProgressLineSpawner& ladder;
        OptionButtons& buttonGroup;
        Text& questionText;
        Text& uiHighScore;
        Button& playButton;
        /// The game's own scenery, which gives way to the landscape for the dialogues.
        Object& m_background;
    };

    explicit AgilityQuestionLoader(const Parts& parts);

    /// A question of the introduction that has a hint is on screen, after Play.
    Event<> onHintWanted;
    /// The last question has been answered, or the content had none.
    Event<> onQuestionsUsedUp;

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

    AgilityGlobleVariables& state_;
    Ref<HealthHandler> hh;
    Ref<AiroPlaneMovementHandler> m_Plane;
    Ref<ProgressLineSpawner> ladder_;
    Ref<OptionButtons> buttonGroup;
    Ref<Text> questionText, uiHighScore;
    Ref<Button> playButton;
    Ref<Object> m_background;
    bool m_played = false;
};

} // namespace tolvan::agility
