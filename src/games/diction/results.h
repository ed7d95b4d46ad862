#pragma once

#include "frame/end/end_counts.h"
#include "frame/play/attempt_log.h"

namespace tolvan::diction {

/// The score and the times of a play. The judgements themselves are the frame's attempt log.
class Results {
public:
    /// Counts time in which a judgement was awaited.
    void addTime(float seconds);
    /// Scores a judgement and returns its record. `points` are what a right judgement is worth.
    EndGameDataObject judged(bool right, float points);

    int score() const;

    /// Hands the counts to the end page, and returns the bonuses that it gives for them.
    Bonuses fillEndPage(const AttemptLog& judgements, float secondsLeft) const;
    void UploadGameOverData(const AttemptLog& judgements) const;

private:
    float m_TakenTimeForQuestion = 0;
    float m_TakenTimeForWholeGame = 0;
    float m_gameScore = 0;
};

} // namespace tolvan::diction
