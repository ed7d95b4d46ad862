#include "games/purchasing/purchasing_in_game_ui.h"

#include "engine/base/format.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/graph_controller.h"
#include "games/purchasing/content.h"

#include <algorithm>

namespace tolvan::purchasing {

void PurchasingInGameUI::onActivate() {
    listen(GameEndPage::_UploadJsonDataNow, [this] { UploadData(); });
}

void PurchasingInGameUI::addTime(float seconds) {
    timeUsed_ += seconds;
    m_TakenTimeForOneQuestion += seconds;
}

float PurchasingInGameUI::secondsLeft() const {
    return scoreRules().limiter.time.per_game - timeUsed_;
}

void PurchasingInGameUI::countAnswer(int questionId, int optionId, bool right) {
    const int points = right ? truncate(scoreRules().marks.normal.attempt) : 0;
    m_AnswerStatusCount.push_back(right);
    if (right) {
        ++m_CorrectAnswerCount;
        ++m_streack;
        GameScoreUpdater(points);
    } else {
        m_streack = 0;
        m_strikeText->hide(0.2f);
    }
    UploadDataOnEveryQuestion(questionId, optionId, right, points);
}

void PurchasingInGameUI::GameScoreUpdater(int points) {
    if (m_streack > 1)
        m_strikeText->flash(format("STREAK  x{}", m_streack));
    m_Longeststreak = std::max(m_Longeststreak, m_streack);
    m_GameScore = truncate(0.0 + m_GameScore + points);
    m_GameScoreText->countTo(m_GameScore);
}

Task PurchasingInGameUI::OnGameOver() {
    GameEndPage& end = endPage();
    end.m_gamescorecount = m_GameScore;
    end.LongestStreak = m_Longeststreak;
    end.TimeRemaining = truncate(secondsLeft());
    report().lstStatus = m_AnswerStatusCount;
    end.GetBONUSPoints();

    m_strikeText->hide();
    m_BONUSText->show(bonusText({{"STREAKS BONUS + ", end.m_Consistancypoints},
                                 {"TIME REMAINING BONUS + ", end.m_RemaningTimePoints}}),
                      0.3f);
    co_await realSeconds(1.2f);
    (level().won() ? m_GameoverUI : m_TryAgainPanel)->setActive(true);
}

void PurchasingInGameUI::UploadDataOnEveryQuestion(int questionId, int optionId, bool status, int points) {
    resultTree().sections.push_back(
        {.id = questionId,
         .section_attempt_data = {.displayed = true,
                                  .time_spent = std::exchange(m_TakenTimeForOneQuestion, 0),
                                  .passed = status,
                                  .marks = {.normal = points}},
         .attempted_option = optionId});
    // Every answer has a row of its own, even where two questions share an id.
    const std::vector<ContertReport>& kinds = ExtractGameStartPage::Instance->m_CR;
    if (const auto kind = std::ranges::find(kinds, questionId, &ContertReport::id); kind != kinds.end())
        report().m_CL.push_back(
            {.Id = questionId, .Title = kind->title, .Sub_title = kind->sub_title, .Right_Attempt = status});
}

void PurchasingInGameUI::UploadData() const {
    const GameEndPage& end = endPage();
    resultTree().game_id = PurchasingJson::Instance->m_GameID;
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    attempt.displayed = true;
    attempt.time_spent = timeUsed_;
    attempt.passed = level().won();
    attempt.correct_count = m_CorrectAnswerCount;
    attempt.star_count = end.StarCount;
    attempt.marks.normal = end.m_NormalScorePoints;
    attempt.marks.consistency = end.m_Consistancypoints;
    attempt.marks.remaining_time = end.m_RemaningTimePoints;
}

} // namespace tolvan::purchasing
