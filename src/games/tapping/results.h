#pragma once

#include "frame/end/game_data.h"
#include "frame/level/score_algo.h"
#include "frame/play/attempt_log.h"

namespace tolvan::tapping {

/// The points of a right tap after that many seconds in view, or nothing if it was not speedy. A tap
/// at the very limit is speedy and worth 0.
std::optional<int> speedyPoints(const Speedy& rule, float seconds);

/// The records of a play, gathered for the upload. The answers (right taps, wrong taps and right bubbles
/// that escaped) are those of the frame's attempt log.
class Results {
public:
    void addTime(float seconds) { sectionTime += seconds; }
    /// Closes the section with the answers given since the last one closed. Its normal marks are the
    /// level's score so far.
    void UploadSectionData(int id, int TotalScore, const AttemptLog& answers);
    /// Fills the frame's result tree. A section that the time cut short has no record.
    void UploadGameData(const AttemptLog& answers, int secondsSpent, int TotalScore) const;

private:
    std::vector<EndGameSection> lstEndGameSection;
    float sectionTime = 0;
    /// The answers that belong to closed sections.
    std::size_t answersClosed_ = 0;
};

} // namespace tolvan::tapping
