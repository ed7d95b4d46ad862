#pragma once

#include "frame/end/game_data.h"
#include "frame/level/score_algo.h"

namespace tolvan::tapping {

/// The points of a right tap after that many seconds in view, or nothing if it was not speedy. A tap
/// at the very limit is speedy and worth 0.
std::optional<int> speedyPoints(const Speedy& rule, float seconds);

/// The records of a play, gathered for the upload.
class Results {
public:
    void addTime(float seconds) { sectionTime += seconds; }
    /// A right tap, a wrong tap, or a right bubble that escaped.
    void addAnswer(int id, bool right, float seconds, EndGameMarks marks);
    /// Closes the section. Its normal marks are the level's score so far.
    void UploadSectionData(int id, int TotalScore);
    /// Fills the frame's result tree. A section that the time cut short has no record.
    void UploadGameData(int secondsSpent, int TotalScore) const;

private:
    std::vector<EndGameOptions> lstEndGameOptions;
    std::vector<EndGameSection> lstEndGameSection;
    float sectionTime = 0;
    int GameCorrectCount = 0;
};

} // namespace tolvan::tapping
