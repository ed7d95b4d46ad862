#pragma once

#include "frame/play/hud.h"

namespace tolvan::discount {

/// The in-game panel: what is shown round the cards, and the score.
class InGameUIDiscount : public Component {
public:
    struct Parts {
        Hearts& m_Lives;
        ScoreLabel& m_GameScoreText;
        Announcer& m_SpeedyText;
        Announcer& m_BONUSText;
        Text& m_InstructionText;
        /// The sign that says which round this is.
        CanvasGroup& m_roundbg;
        Text& m_RountCounterText;
        /// Flashes after a wrong tap.
        Image& m_DarkWrongBackground;
    };

    explicit InGameUIDiscount(const Parts& parts);

    void LivesSetup(int lives) { m_Lives.setUp(lives); }
    void LivesAnimation() { m_Lives.loseOne(); }
    void HintAndInstructionSetup(const std::string& question) { m_InstructionText.setText(question); }
    /// The question's banner, which the question is typed into while its voice plays.
    Text& questionText() const { return m_InstructionText; }
    void RoundtextAnimation(int round, int roundsToWin);
    /// Half darkens the stall after a wrong tap, or clears it again.
    void darkenStall(bool dark);
    /// Runs the speedy clock on by this frame's seconds of play.
    void SpeedyMarksCount(float seconds);
    /// A new section starts the speedy clock again.
    void resetSpeedyClock() { m_SpeedyTimer = 0; }
    /// Adds the normal marks, and a speedy award while the speedy clock is under its limit.
    void GameScoreUpdater();
    /// Hands the counts to the end page and shows the bonuses.
    void OnGameOverSetData(int speedySections);

    int livesLeft() const { return m_Lives.left(); }
    int normalPoints() const { return normalPoints_; }
    int speedyPoints() const { return m_TotalSpeedyPoints; }
    int latestSpeedyAward() const { return m_CurruntSpeedyPoints; }

private:
    void ShowSpeedyTextEffect();
    int m_GameScore() const { return truncate(0.0 + normalPoints_ + m_TotalSpeedyPoints); }

    Hearts& m_Lives;
    ScoreLabel& m_GameScoreText;
    Announcer& m_SpeedyText;
    Announcer& m_BONUSText;
    Text& m_InstructionText;
    CanvasGroup& m_roundbg;
    Text& m_RountCounterText;
    Image& m_DarkWrongBackground;

    /// The speedy clock. Besides a new section, only an award restarts it, and only a little later.
    float m_SpeedyTimer = 0;
    int normalPoints_ = 0;
    int m_TotalSpeedyPoints = 0;
    int m_CurruntSpeedyPoints = 0;
};

} // namespace tolvan::discount
