#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/play/announcer.h"
#include "frame/play/attempt_log.h"
#include "games/agility/agility_question_loader.h"

namespace tolvan::agility {

/// Opens and closes the hints, and ends the level.
class AgilityGameManager : public Component {
public:
    struct Parts {
        AgilityGlobleVariables& state;
        /// The right answers of the level's record.
        const AttemptLog& attempts;
        AgilityQuestionLoader& QL;
        AiroPlaneMovementHandler& apmHandler;
        HealthHandler& hearts;
        OptionButtons& btnGroup;
        Backdrop& backdrop;
        Announcer& speedyText;
        /// All of the game's screen, and the part of it that holds the quiz.
        Object& gamePlayPanel;
        Object& GamePlayScreen;
        Object& tryAgainPanel;
        Object& gameEndPanel;
        /// The landing zone, which brings up the win page.
        Object& LZ;
    };

    explicit AgilityGameManager(const Parts& parts);

    static inline Ref<AgilityGameManager> Instance;

    const AudioClip m_gamestartClip{"agility/launch"};
    const AudioClip m__rightanswerClip{"agility/boost"};
    const AudioClip m_wronganswerClip{"agility/sputter"};
    const AudioClip m_continueClip{"agility/climb"};
    const AudioClip m_landingClip{"agility/landing"};

    void _ShowHint();

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void _CloseHint();
    /// The questions are used up: a win with hearts left, and in a level without hearts the game-over page.
    void questionsUsedUp();
    void EndGame();
    /// The last heart is gone.
    void TryAgain();
    void GameOver();
    void lose(Object& page);
    void windDown(bool passed);
    void setupEndGameData(bool passed);

    AgilityGlobleVariables& state_;
    Ref<const AttemptLog> attempts_;
    Ref<AgilityQuestionLoader> QL;
    Ref<AiroPlaneMovementHandler> apmHandler;
    Ref<HealthHandler> hearts_;
    Ref<OptionButtons> btnGroup;
    Ref<Backdrop> backdrop_;
    Ref<Announcer> speedyText_;
    Ref<Object> gamePlayPanel, GamePlayScreen;
    Ref<Object> tryAgainPanel, gameEndPanel;
    Ref<Object> LZ;
    double startTime = 0;
};

} // namespace tolvan::agility
