#pragma once

#include "frame/end/game_data.h"

namespace tolvan::conversion {

/// The records of a play, as the server expects them: the section in which the level is won gets none,
/// and a section's speedy marks are those of the whole level so far.
class Results {
public:
    /// Counts time in which the child could play.
    void addTime(float seconds);
    /// A block that was placed rightly, by the child or by the game, or else wrongly.
    void SetUploadItemData(int id, bool right, float seconds, EndGameMarks marks);
    void SetUploadSectionData(int id);
    /// Replaces the frame's result tree.
    void SetUploadGameAttemptData(bool won) const;

    int speedyMarks() const { return m_curruntSectionSpeedy; }

private:
    std::vector<EndGameSection> m_sections;
    /// The section being played.
    EndGameSection m_sectionData;
    int m_curruntSectionSpeedy = 0;
    int m_wholeGameCorrectCount = 0;
    float mTotalTime = 0;
};

} // namespace tolvan::conversion
