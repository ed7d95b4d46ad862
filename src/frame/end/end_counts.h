#pragma once

#include "frame/level/score_algo.h"

namespace tolvan {

/// What a game counts for the end of its level, given to the end page in one go.
struct EndCounts {
    /// The score before bonuses.
    int score = 0;
    int livesLeft = 0;
    int speedyAnswers = 0;
    /// The speedy answers' points, which each game reckons by its own rule.
    int speedyPoints = 0;
    int perfectSets = 0;
    int longestStreak = 0;
    int accurateAnswers = 0;
    /// Whole seconds left.
    int secondsLeft = 0;
    int errors = 0;
    /// The level was lost because its time ran out.
    bool timedOut = false;
};

/// The points that the score rules give for the counts; each is the mark times the count, truncated.
struct Bonuses {
    int consistency = 0;
    int remainingLives = 0;
    int remainingTime = 0;
    int perfectSets = 0;
    int accurateAnswers = 0;
};

Bonuses bonusPoints(const Marks& marks, const EndCounts& counts);

} // namespace tolvan
