#pragma once

#include "frame/end/game_data.h"

namespace tolvan::proportion {

/// The score and the records of a play.
class Results {
public:
    /// Counts time in which the child could play.
    void addTime(float seconds);
    /// A set was matched.
    void UpdateJsonScoreOnFaceComplete(std::string key, int points);
    /// Adds the section's record to the frame's result tree, and starts the next one.
    void UpdateScoreOnSectionComplete(int id);
    void UploadJsonScoreOnGameOver() const;

    int score() const { return m_GameTotalScore; }
    int sets() const { return m_CorrectAnswerCount; }
    /// The sets matched in this section.
    const std::vector<PropotionFaces>& faces() const { return m_SectionEndData.faces; }

private:
    EndGameSection m_SectionEndData;
    float m_TakenTimeFOrQuestion = 0;
    float m_TakenTimeForWholeGame = 0;
    int m_CorrectAnswerCount = 0;
    int m_GameTotalScore = 0;
};

} // namespace tolvan::proportion
