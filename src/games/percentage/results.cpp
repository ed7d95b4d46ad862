#include "games/percentage/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

#include <cmath>

namespace tolvan::percentage {

std::optional<int> speedyBonus(const Speedy& rule, float seconds) {
    if (rule.time_limit <= 0 || seconds > rule.time_limit)
        return std::nullopt;
    const Speedy whole{rule.time_limit, std::trunc(rule.max_marks)};
    return truncate(std::nearbyint(whole.pointsAfter(seconds)));
}

void Results::ScoreCalculate(int attempt, std::optional<int> bonus) {
    m_score += static_cast<float>(attempt);
    speedyquestion = truncate(0.0 + speedyquestion + bonus.value_or(0));
    speedyquestionCount += bonus.has_value();
}

void Results::UpdateDataOnQuestionEnd(int id, EndGameDataObject attempt) {
    m_TieSpentForWholeGame += attempt.time_spent;
    m_CorrectAnswerCount += attempt.passed;
    m_GameSection.push_back({.id = id, .section_attempt_data = std::move(attempt)});
}

void Results::UploadDataOnGameOver(bool won) const {
    GameData& tree = resultTree();
    tree.game_id = ExtractGameStartPage::Instance->GameId;
    tree.pairs = m_GameSection;

    EndGameDataObject& attempt = tree.game_attempt_data;
    attempt.displayed = true;
    attempt.time_spent = m_TieSpentForWholeGame;
    attempt.passed = won;
    attempt.correct_count = m_CorrectAnswerCount;
    attempt.star_count = endPage().StarCount;
    attempt.marks.normal = endPage().m_NormalScorePoints;
    attempt.marks.speedy = speedyquestion;
    attempt.marks.remaining_lives = endPage().m_RemaningLivesPoints;
}

} // namespace tolvan::percentage
