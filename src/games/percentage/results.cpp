/*
 * Works out the speedy bonus of an answer, sums the points of a play and writes them to the result
 * tree.
 */
#include "games/percentage/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

#include <cmath>

namespace tolvan::percentage {

std::optional<int> speedyBonus(const Speedy& rule, float seconds) {
    if (rule.time_limit <= 0 || seconds > rule.time_limit)
        return std::nullopt;
    // Fractions of the maximum are dropped before the points are worked out: 10.9 counts as 10.
    const Speedy whole{rule.time_limit, std::trunc(rule.max_marks)};
    return truncate(std::nearbyint(whole.pointsAfter(seconds)));
}

void Results::ScoreCalculate(int attempt, std::optional<int> bonus) {
    m_score += static_cast<float>(attempt);
    speedyquestion = truncate(0.0 + speedyquestion + bonus.value_or(0));
    // Counts a bonus of 0 too, since it is still a speedy answer.
    speedyquestionCount += bonus.has_value();
}

void Results::UploadDataOnGameOver(const AttemptLog& answers, bool won) const {
    GameData& tree = resultTree();
    tree.game_id = ExtractGameStartPage::Instance->GameId;
    tree.pairs = answers.answerRecords();

    EndGameDataObject& attempt = tree.game_attempt_data;
    // Replaces the whole record, so the marks below must be set after it.
    attempt = answers.levelRecord(won);
    attempt.marks.speedy = speedyquestion;
    attempt.marks.remaining_lives = endPage().m_RemaningLivesPoints;
}

} // namespace tolvan::percentage
