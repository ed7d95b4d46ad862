#pragma once

#include "frame/end/game_data.h"
#include "frame/play/attempt_log.h"

namespace tolvan::discount {

/// Gathers the records of taps and sections for the upload. The taps themselves are the level's
/// attempts, one for each tap.
///
/// The server relies on two oddities: a section's normal marks are the level's so far, and a section that
/// times out leaves no record, so that its right taps and speedy points count in the next one.
class Results {
public:
    /// Time during which the section timer ran.
    void addTime(float seconds);
    /// The section's records begin with the next tap.
    void NewGameHasBeenStarted(const AttemptLog& taps) { firstTapOfSection_ = taps.attempts().size(); }
    /// A tap's record, timed from the tap before.
    EndGameDataObject UpdateJsonDataOnEveryClick(bool passed, EndGameMarks marks);
    /// `level` holds the normal and the speedy points of the whole level so far.
    void UploadDataOnQuestionChange(int id, float seconds, EndGameMarks level, const AttemptLog& taps);
    void DataUploadOnGameOver(bool won, EndGameMarks level, const AttemptLog& taps) const;

    /// How many recorded sections earned speedy points.
    int speedySections() const { return m_SpeedyCount; }

private:
    std::size_t firstTapOfSection_ = 0;
    float m_TakenTimeForOneQuestion = 0;
    /// Not the sum of the taps' times: the seconds after the last tap of a section that timed out at the
    /// end of the level belong to no tap.
    float m_TotalTakenTimeFOrWholeGame = 0;
    int m_RightAnswerCounter = 0;
    int m_SpeedyCount = 0;
    /// The speedy points that earlier section records hold.
    int recordedSpeedy_ = 0;
};

} // namespace tolvan::discount
