#pragma once

#include "frame/play/play_clock.h"
#include "games/agility/content.h"
#include "services/constant_helper.h"

namespace tolvan::agility {

/// What the game's components share. It lives and dies with the scene, so every play starts clean.
class AgilityGlobleVariables : public Component {
public:
    explicit AgilityGlobleVariables(PlayClock& clock) : clock_(clock) {}

    /// The settings key of the best score.
    static constexpr const char* HIGHSCORE = settingsKey::highScore;
    /// A right answer within these seconds is speedy, whatever the level's own limit.
    static constexpr float speedyTimeLimit = 5;

    std::vector<QuestionModel> questions;
    int questionIndex = -1;
    double questionStartTime = 0;
    /// The question on screen still takes an answer.
    bool checkAnswer = false;
    /// This fall has already cost a heart.
    bool hinted = false;
    int hintTime = 0;

    int score = 0;
    int speedyCount = 0;
    int totalNormalPoints = 0;
    int totalSpeedyPOints = 0;

    /// How much faster than at first the sky scrolls.
    float speedMultipliyer = 1;

    const QuestionModel& question() const { return questions.at(questionIndex); }

    /// The plane flies, the scenery moves and taps are judged. Timed steps go on regardless.
    bool playStatus() const;
    /// The launch's two steps: the plane leaves the ground, and then the quiz begins.
    void liftOff() { phase_ = Phase::LiftOff; }
    void startFlight() { phase_ = Phase::Flying; }

private:
    enum class Phase { Grounded, LiftOff, Flying };

    Ref<PlayClock> clock_;
    Phase phase_ = Phase::Grounded;
};

} // namespace tolvan::agility
