#include "games/discount/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan::discount {

void Results::addTime(float seconds) {
    m_TakenTimeForOneQuestion += seconds;
    m_TotalTakenTimeFOrWholeGame += seconds;
}

void Results::UpdateJsonDataOnEveryClick(int id, bool passed, EndGameMarks marks) {
    m_Endgameoptions.push_back(
        {id, {.time_spent = std::exchange(m_TakenTimeForOneQuestion, 0), .passed = passed, .marks = marks}});
    m_RightAnswerCounter += passed;
    m_WholeGameCorrectCount += passed;
}

void Results::UploadDataOnQuestionChange(int id, float seconds, EndGameMarks level) {
    const int speedy = truncate(0.0 + level.speedy - std::exchange(recordedSpeedy_, level.speedy));
    m_SpeedyCount += speedy > 0;
    resultTree().sections.push_back(
        {.id = id,
         .section_attempt_data = {.displayed = true,
                                  .time_spent = seconds,
                                  .passed = true,
                                  .correct_count = std::exchange(m_RightAnswerCounter, 0),
                                  .marks = {.normal = level.normal, .speedy = speedy}},
         .items = m_Endgameoptions});
}

void Results::DataUploadOnGameOver(bool won, EndGameMarks level) const {
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    attempt.displayed = true;
    attempt.time_spent = m_TotalTakenTimeFOrWholeGame;
    attempt.passed = won;
    attempt.correct_count = m_WholeGameCorrectCount;
    attempt.star_count = endPage().StarCount;
    attempt.marks.normal = level.normal;
    attempt.marks.speedy = level.speedy;
    attempt.marks.remaining_lives = endPage().m_RemaningLivesPoints;
}

} // namespace tolvan::discount
