#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/play/announcer.h"
#include "frame/play/play_clock.h"

namespace tolvan::agility {

class AgilityQuestionLoader;
class AiroPlaneMovementHandler;
class Backdrop;
class HealthHandler;
class OptionButtons;

/// Knows whether the game is running, opens and closes the hints, and ends the level.
class AgilityGameManager : public Component {
public:
    static inline Ref<AgilityGameManager> Instance;

    Ref<PlayClock> clock;
    Ref<AgilityQuestionLoader> QL;
    Ref<AiroPlaneMovementHandler> apmHandler;
    Ref<HealthHandler> hearts;
    Ref<OptionButtons> btnGroup;
    Ref<Backdrop> backdrop;
    Ref<Announcer> speedyText;
    /// All of the game's screen, and the part of it that holds the quiz.
    Ref<Object> gamePlayPanel, GamePlayScreen;
    Ref<Object> tryAgainPanel, gameEndPanel;
    /// The landing zone, which brings up the win page.
    Ref<Object> LZ;
    AudioClip m_gamestartClip, m__rightanswerClip, m_wronganswerClip, m_continueClip, m_landingClip;

    /// The plane flies, the scenery moves and taps are judged. Timed steps go on regardless.
    bool playStatus() const;
    void liftOff() { phase_ = Phase::LiftOff; }
    void startGame();

    void _ShowHint();

    /// The win: the questions are used up with hearts left.
    void EndGame();
    /// The last heart is gone.
    void TryAgain();
    /// The questions are used up in a level without hearts.
    void GameOver();

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    enum class Phase { Grounded, LiftOff, Flying };

    void _CloseHint();
    void lose(Object& page);
    void windDown(bool passed);
    void setupEndGameData(bool passed);

    Phase phase_ = Phase::Grounded;
    double startTime = 0;
};

inline AgilityGameManager& manager() {
    return AgilityGameManager::Instance;
}

} // namespace tolvan::agility
