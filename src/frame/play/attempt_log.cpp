/*
 * Passes each answer on to the report, keeps running totals beside the list of attempts, and turns
 * both into records on request.
 */
#include "frame/play/attempt_log.h"

#include "frame/end/game_end_page.h"
#include "frame/report/graph_controller.h"

namespace tolvan {

void AttemptLog::record(Attempt attempt) {
    const bool right = attempt.data.passed;
    if (attempt.listed)
        report().countAnswer(attempt.id, right);
    report().lstStatus.push_back(right);
    right_ += right;
    // Right, right, wrong, right gives streaks of 1, 2, 0 and 1, and a longest of 2.
    streak_ = right ? streak_ + 1 : 0;
    longestStreak_ = std::max(longestStreak_, streak_);
    timeSpent_ += attempt.data.time_spent;
    // Moved from last, because the lines above still read it.
    attempts_.push_back(std::move(attempt));
}

std::vector<EndGameSection> AttemptLog::answerRecords() const {
    std::vector<EndGameSection> records;
    for (const Attempt& attempt : attempts_)
        records.push_back({.id = attempt.id, .section_attempt_data = attempt.data});
    return records;
}

EndGameDataObject AttemptLog::levelRecord(bool won) const {
    // Stars and score are read at the moment of the call, so the end page must have them by then.
    const GameEndPage& end = endPage();
    return {.displayed = true,
            .time_spent = timeSpent_,
            .passed = won,
            .correct_count = right_,
            .star_count = end.StarCount,
            .marks = {.normal = end.m_NormalScorePoints}};
}

} // namespace tolvan
