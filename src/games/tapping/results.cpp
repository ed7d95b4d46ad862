/*
 * Turns the answers and times of a play into the records that are uploaded. Time is added while a
 * section runs; closing the section takes the answers logged since the last close and resets the
 * time, and the end of the game copies the closed sections into the result tree.
 */
#include "games/tapping/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan::tapping {

std::optional<int> speedyPoints(const Speedy& rule, float seconds) {
    // A limit of zero or less turns speedy points off.
    if (rule.time_limit <= 0 || seconds > rule.time_limit)
        return std::nullopt;
    const Speedy whole{rule.time_limit, static_cast<float>(truncate(rule.max_marks))};
    return truncate(whole.pointsAfter(seconds));
}

void Results::UploadSectionData(int id, int TotalScore, const AttemptLog& answers) {
    EndGameDataObject attempt{.displayed = true,
                              .time_spent = static_cast<float>(truncate(sectionTime)),
                              .passed = true,
                              .marks = {.normal = TotalScore}};
    std::vector<EndGameOptions> items;
    // Starts at the first answer that no section has claimed: with 5 closed and 8 logged, it takes
    // the last 3. The log must not shrink between calls.
    for (const Attempt& answer : answers.attempts().subspan(answersClosed_)) {
        attempt.correct_count += answer.data.passed;
        // The leading 0.0 makes the sum a double before it is truncated.
        attempt.marks.speedy = truncate(0.0 + attempt.marks.speedy + answer.data.marks.speedy);
        items.push_back({answer.id, answer.data});
    }
    answersClosed_ = answers.attempts().size();
    lstEndGameSection.push_back({.id = id, .section_attempt_data = attempt, .items = std::move(items)});
    sectionTime = 0;
}

void Results::UploadGameData(const AttemptLog& answers, int secondsSpent, int TotalScore) const {
    const GameEndPage& end = endPage();
    // The tree is sent only after a win.
    EndGameDataObject attempt = answers.levelRecord(true);
    // The time in play, which the card and the gaps between sections do not use up.
    attempt.time_spent = static_cast<float>(secondsSpent);
    // The end page must have its counts by now; the controller hands them over in
    // SetGameEndPageData().
    attempt.marks = {
        .normal = TotalScore, .speedy = end.m_SpeedyAnspoints, .remaining_lives = end.m_RemaningLivesPoints};
    resultTree() = {.game_id = ExtractGameStartPage::Instance->GameId,
                    .game_attempt_data = attempt,
                    .sections = lstEndGameSection};
}

} // namespace tolvan::tapping
