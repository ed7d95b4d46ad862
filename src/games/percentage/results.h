#pragma once

#include "frame/end/game_data.h"
#include "frame/level/score_algo.h"

namespace tolvan::percentage {

/// The bonus of a right answer, with halves going to the even number. An answer right on the limit is
/// speedy and worth 0; a later one, or any without a limit, is not speedy.
std::optional<int> speedyBonus(const Speedy& rule, float seconds);

/// The records of a play, and their sums.
class Results {
public:
    float m_score = 0;
    /// The sum of the speedy points, and how many answers were speedy.
    int speedyquestion = 0;
    int speedyquestionCount = 0;

    /// Scores a right answer.
    void ScoreCalculate(int attempt, std::optional<int> bonus);
    void UpdateDataOnQuestionEnd(int id, EndGameDataObject attempt);
    /// Fills the frame's result tree. The server expects this game's records under "pairs".
    void UploadDataOnGameOver(bool won) const;

private:
    std::vector<EndGameSection> m_GameSection;
    float m_TieSpentForWholeGame = 0;
    int m_CorrectAnswerCount = 0;
};

} // namespace tolvan::percentage
