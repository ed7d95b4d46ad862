#include "games/diction/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"

#include <algorithm>

namespace tolvan::diction {

void Results::addTime(float seconds) {
    m_TakenTimeForQuestion += seconds;
    m_TakenTimeForWholeGame += seconds;
}

void Results::addJudgement(int id, bool right, float points) {
    const float earned = right ? points : 0;
    m_gameScore += earned;
    m_CorrectAnswerCount += right;
    m_CurruntSTrike = right ? m_CurruntSTrike + 1 : 0;
    m_LongestStrike = std::max(m_LongestStrike, m_CurruntSTrike);
    m_EndgameOptions.push_back(
        {.id = id,
         .section_attempt_data = {.displayed = true,
                                  .time_spent = std::exchange(m_TakenTimeForQuestion, 0),
                                  .passed = right,
                                  .marks = {.normal = truncate(earned)}}});
}

int Results::score() const {
    return truncate(m_gameScore);
}

void Results::fillEndPage(float secondsLeft) const {
    GameEndPage& end = endPage();
    end.LongestStreak = m_LongestStrike;
    end.TimeRemaining = truncate(secondsLeft);
    end.m_gamescorecount = score();
    end.GetBONUSPoints();
}

void Results::UploadGameOverData() const {
    const GameEndPage& end = endPage();
    resultTree() = {.game_id = ExtractGameStartPage::Instance->GameId,
                    .game_attempt_data = {.displayed = true,
                                          .time_spent = m_TakenTimeForWholeGame,
                                          .passed = level().won(),
                                          .correct_count = m_CorrectAnswerCount,
                                          .star_count = end.StarCount,
                                          .marks = {.normal = end.m_NormalScorePoints,
                                                    .consistency = end.m_Consistancypoints,
                                                    .remaining_time = end.m_RemaningTimePoints}},
                    .sections = m_EndgameOptions};
}

} // namespace tolvan::diction
