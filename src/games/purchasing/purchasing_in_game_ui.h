#pragma once

#include "frame/frame.h"

namespace tolvan::purchasing {

/// Keeps the score, the streak, the clock's readings and the records, and hands them to the end page.
class PurchasingInGameUI : public Component {
public:
    Ref<ScoreLabel> m_GameScoreText;
    Ref<Announcer> m_strikeText, m_BONUSText;
    Ref<Object> m_GameoverUI, m_TryAgainPanel;

    /// Counts seconds in which a question waited for its answer.
    void addTime(float seconds);
    float secondsLeft() const;
    int rightAnswers() const { return m_CorrectAnswerCount; }

    /// Scores an answer and writes its record.
    void countAnswer(int questionId, int optionId, bool right);
    /// Shows the bonuses, and then the page for the way in which the level has ended.
    Task OnGameOver();

protected:
    void onActivate() override;

private:
    void GameScoreUpdater(int points);
    void UploadDataOnEveryQuestion(int questionId, int optionId, bool status, int points);
    void UploadData() const;

    int m_GameScore = 0;
    int m_CorrectAnswerCount = 0;
    int m_streack = 0;
    int m_Longeststreak = 0;
    std::vector<bool> m_AnswerStatusCount;
    float timeUsed_ = 0;
    float m_TakenTimeForOneQuestion = 0;
};

} // namespace tolvan::purchasing
