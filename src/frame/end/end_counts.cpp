/*
 * Turns the counts of a finished level into bonus points, one product for each kind of bonus.
 */
#include "frame/end/end_counts.h"

#include "engine/base/math.h"

namespace tolvan {

Bonuses bonusPoints(const Marks& marks, const EndCounts& counts) {
    // The fraction is dropped from each bonus and not from their sum: a mark of 2.5 and a count of
    // 3 give 7, and two such bonuses make 14, not 15.
    const auto points = [](float mark, int count) { return truncate(mark * static_cast<float>(count)); };
    return {.consistency = points(marks.consistency_bonus, counts.longestStreak),
            .remainingLives = points(marks.remaining_lives, counts.livesLeft),
            .remainingTime = points(marks.remaining_time, counts.secondsLeft),
            .perfectSets = points(marks.completed_set, counts.perfectSets),
            .accurateAnswers = points(marks.actual_answer, counts.accurateAnswers)};
}

} // namespace tolvan
