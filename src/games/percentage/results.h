#pragma once

#include "frame/end/game_data.h"
#include "frame/level/score_algo.h"
#include "frame/play/attempt_log.h"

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
    /// Fills the frame's result tree from the level's answers. The server expects this game's records
    /// under "pairs".
    void UploadDataOnGameOver(const AttemptLog& answers, bool won) const;
};

} // namespace tolvan::percentage
