#pragma once

#include "frame/end/game_data.h"

namespace tolvan::diction {

/// The score, the streaks and the records of a play.
class Results {
public:
    /// Counts time in which a judgement was awaited.
    void addTime(float seconds);
    /// `points` are what a right judgement is worth.
    void addJudgement(int id, bool right, float points);

    int score() const;
    int correctCount() const { return m_CorrectAnswerCount; }
    int streak() const { return m_CurruntSTrike; }

    /// Hands the counts to the end page, which works out the bonuses.
    void fillEndPage(float secondsLeft) const;
    void UploadGameOverData() const;

private:
    std::vector<EndGameSection> m_EndgameOptions;
    float m_TakenTimeForQuestion = 0;
    float m_TakenTimeForWholeGame = 0;
    float m_gameScore = 0;
    int m_CorrectAnswerCount = 0;
    int m_CurruntSTrike = 0;
    int m_LongestStrike = 0;
};

} // namespace tolvan::diction
