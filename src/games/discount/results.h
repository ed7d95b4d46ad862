#pragma once

#include "frame/end/game_data.h"

namespace tolvan::discount {

/// Gathers the records of taps and sections for the upload.
///
/// The server relies on two oddities: a section's normal marks are the level's so far, and a section that
/// times out leaves no record, so that its right taps and speedy points count in the next one.
class Results {
public:
    /// Time during which the section timer ran.
    void addTime(float seconds);
    void NewGameHasBeenStarted() { m_Endgameoptions.clear(); }
    void UpdateJsonDataOnEveryClick(int id, bool passed, EndGameMarks marks);
    /// `level` holds the normal and the speedy points of the whole level so far.
    void UploadDataOnQuestionChange(int id, float seconds, EndGameMarks level);
    void DataUploadOnGameOver(bool won, EndGameMarks level) const;

    /// How many recorded sections earned speedy points.
    int speedySections() const { return m_SpeedyCount; }

private:
    std::vector<EndGameOptions> m_Endgameoptions;
    float m_TakenTimeForOneQuestion = 0;
    float m_TotalTakenTimeFOrWholeGame = 0;
    int m_RightAnswerCounter = 0;
    int m_WholeGameCorrectCount = 0;
    int m_SpeedyCount = 0;
    /// The speedy points that earlier section records hold.
    int recordedSpeedy_ = 0;
};

} // namespace tolvan::discount
