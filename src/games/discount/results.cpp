/*
 * Turns taps and sections into the records for the upload. Play time goes to two clocks, one
 * emptied by each tap's record and one that runs for the whole game. Right taps and speedy points
 * gather until a section's record takes them, and the end of the game writes the totals into the
 * same result tree.
 */
#include "games/discount/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan::discount {

void Results::addTime(float seconds) {
    m_TakenTimeForOneQuestion += seconds;
    m_TotalTakenTimeFOrWholeGame += seconds;
}

EndGameDataObject Results::UpdateJsonDataOnEveryClick(bool passed, EndGameMarks marks) {
    m_RightAnswerCounter += passed;
    return {.time_spent = std::exchange(m_TakenTimeForOneQuestion, 0), .passed = passed, .marks = marks};
}

void Results::UploadDataOnQuestionChange(int id, float seconds, EndGameMarks level, const AttemptLog& taps) {
    // The level's speedy points only ever arrive as a running total, so the section's share is the
    // difference: 30 recorded before and 45 now give 15.
    const int speedy = truncate(0.0 + level.speedy - std::exchange(recordedSpeedy_, level.speedy));
    m_SpeedyCount += speedy > 0;
    std::vector<EndGameOptions> items;
    // The log covers the whole level, so the taps before this section are skipped.
    for (const Attempt& tap : taps.attempts().subspan(firstTapOfSection_))
        items.push_back({tap.id, tap.data});
    resultTree().sections.push_back(
        {.id = id,
         .section_attempt_data = {.displayed = true,
                                  .time_spent = seconds,
                                  .passed = true,
                                  .correct_count = std::exchange(m_RightAnswerCounter, 0),
                                  .marks = {.normal = level.normal, .speedy = speedy}},
         .items = std::move(items)});
}

void Results::DataUploadOnGameOver(bool won, EndGameMarks level, const AttemptLog& taps) const {
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    // Goes first, so that the time and marks set below have the last word.
    taps.fillLevelRecord(attempt, won);
    attempt.time_spent = m_TotalTakenTimeFOrWholeGame;
    // The level's normal points as the game counts them, which a lost level has too.
    attempt.marks.normal = level.normal;
    attempt.marks.speedy = level.speedy;
    attempt.marks.remaining_lives = endPage().m_RemaningLivesPoints;
}

} // namespace tolvan::discount
