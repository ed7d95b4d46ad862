/*
 * Keeps the times and scores during play and copies them into the frame's result tree. Time is
 * added as it passes, a match closes one face record, a finished section moves its own record into
 * the tree, and the upload fills in the totals.
 */
#include "games/proportion/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan::proportion {

// The same seconds go into three counters that are cleared at different moments. Playing 4 s to a
// match and then 3 s to another gives faces of 4 and 3 and a section of 7.
void Results::addTime(float seconds) {
    m_TakenTimeFOrQuestion += seconds;
    m_SectionEndData.section_attempt_data.time_spent += seconds;
    m_TakenTimeForWholeGame += seconds;
}

void Results::UpdateJsonScoreOnFaceComplete(std::string key, int points) {
    m_SectionEndData.faces.push_back({std::move(key),
                                      {.displayed = true,
                                       .time_spent = std::exchange(m_TakenTimeFOrQuestion, 0),
                                       .passed = true,
                                       .marks = {.normal = points}}});
    int& sectionScore = m_SectionEndData.section_attempt_data.marks.normal;
    // Starting from 0.0 makes the sum a double, so the addition itself cannot overflow an int.
    sectionScore = truncate(0.0 + sectionScore + points);
    m_GameTotalScore = truncate(0.0 + m_GameTotalScore + points);
    ++m_CorrectAnswerCount;
}

void Results::UpdateScoreOnSectionComplete(int id) {
    m_SectionEndData.id = id;
    m_SectionEndData.section_attempt_data.displayed = true;
    m_SectionEndData.section_attempt_data.passed = true;
    // Leaves an empty record behind, so faces() starts again from nothing. The id and the flags
    // must be set before this.
    resultTree().sections.push_back(std::exchange(m_SectionEndData, {}));
}

void Results::UploadJsonScoreOnGameOver() const {
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    // The end page has already written its bonuses into this record.
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    attempt.displayed = true;
    attempt.time_spent = m_TakenTimeForWholeGame;
    attempt.passed = true;
    attempt.correct_count = m_CorrectAnswerCount;
    attempt.star_count = endPage().StarCount;
    attempt.marks.normal = m_GameTotalScore;
}

} // namespace tolvan::proportion
