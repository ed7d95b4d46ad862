#include "games/tapping/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan::tapping {

std::optional<int> speedyPoints(const Speedy& rule, float seconds) {
    if (rule.time_limit <= 0 || seconds > rule.time_limit)
        return std::nullopt;
    const Speedy whole{rule.time_limit, static_cast<float>(truncate(rule.max_marks))};
    return truncate(whole.pointsAfter(seconds));
}

void Results::addAnswer(int id, bool right, float seconds, EndGameMarks marks) {
    lstEndGameOptions.push_back(
        {id, {.displayed = true, .time_spent = seconds, .passed = right, .marks = marks}});
    GameCorrectCount += right;
}

void Results::UploadSectionData(int id, int TotalScore) {
    EndGameDataObject attempt{.displayed = true,
                              .time_spent = static_cast<float>(truncate(sectionTime)),
                              .passed = true,
                              .marks = {.normal = TotalScore}};
    for (const EndGameOptions& answer : lstEndGameOptions) {
        attempt.correct_count += answer.option_attempt_data.passed;
        attempt.marks.speedy = truncate(0.0 + attempt.marks.speedy + answer.option_attempt_data.marks.speedy);
    }
    lstEndGameSection.push_back(
        {.id = id, .section_attempt_data = attempt, .items = std::exchange(lstEndGameOptions, {})});
    sectionTime = 0;
}

void Results::UploadGameData(int secondsSpent, int TotalScore) const {
    const GameEndPage& end = endPage();
    resultTree() = {.game_id = ExtractGameStartPage::Instance->GameId,
                    .game_attempt_data = {.displayed = true,
                                          .time_spent = static_cast<float>(secondsSpent),
                                          .passed = true,
                                          .correct_count = GameCorrectCount,
                                          .star_count = end.StarCount,
                                          .marks = {.normal = TotalScore,
                                                    .speedy = end.m_SpeedyAnspoints,
                                                    .remaining_lives = end.m_RemaningLivesPoints}},
                    .sections = lstEndGameSection};
}

} // namespace tolvan::tapping
