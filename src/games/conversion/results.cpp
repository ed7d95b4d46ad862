/*
 * Collects the records of a play. Times and blocks gather in one open section until
 * SetUploadSectionData closes it and moves it to the list, and the final call copies that list
 * with the totals into the result tree.
 */
#include "games/conversion/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan::conversion {

void Results::addTime(float seconds) {
    m_sectionData.section_attempt_data.time_spent += seconds;
    mTotalTime += seconds;
}

void Results::SetUploadItemData(int id, bool right, float seconds, EndGameMarks marks) {
    m_sectionData.items.push_back({id, {.time_spent = seconds, .passed = right, .marks = marks}});
    EndGameDataObject& section = m_sectionData.section_attempt_data;
    section.correct_count += right;
    section.marks.normal = truncate(0.0 + section.marks.normal + marks.normal);
    // Kept outside the section and not reset, so two sections earning 3 and 4 are recorded with 3
    // and 7.
    m_curruntSectionSpeedy = truncate(0.0 + m_curruntSectionSpeedy + marks.speedy);
    m_wholeGameCorrectCount += right;
}

void Results::SetUploadSectionData(int id) {
    m_sectionData.id = id;
    m_sectionData.section_attempt_data.displayed = true;
    m_sectionData.section_attempt_data.marks.speedy = m_curruntSectionSpeedy;
    // The exchange leaves an empty section behind, so the next one starts without items, time or
    // marks.
    m_sections.push_back(std::exchange(m_sectionData, {}));
}

void Results::SetUploadGameAttemptData(bool won) const {
    // The points are read from the end page, so its counts must be set before this call. A section
    // still open is left out of the list, but its time and right blocks are in the totals.
    const GameEndPage& end = endPage();
    resultTree() = {.game_id = ExtractGameStartPage::Instance->GameId,
                    .game_attempt_data = {.displayed = won,
                                          .time_spent = mTotalTime,
                                          .passed = won,
                                          .correct_count = m_wholeGameCorrectCount,
                                          .star_count = end.StarCount,
                                          .marks = {.normal = end.m_NormalScorePoints,
                                                    .consistency = end.m_Consistancypoints,
                                                    .remaining_time = end.m_RemaningTimePoints,
                                                    .remaining_lives = end.LiveRemaining}},
                    .sections = m_sections};
}

} // namespace tolvan::conversion
