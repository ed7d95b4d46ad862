/*
 * Adds up the points and the waiting time of a play and writes them into its records. Time goes
 * into two sums, one that each judgement empties and one that runs through the whole game. The
 * upload reads its bonus points from the end page, so the page has to be filled first.
 */
#include "games/diction/results.h"

#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"

namespace tolvan::diction {

void Results::addTime(float seconds) {
    m_TakenTimeForQuestion += seconds;
    m_TakenTimeForWholeGame += seconds;
}

EndGameDataObject Results::judged(bool right, float points) {
    const float earned = right ? points : 0;
    // The sum keeps its fractions: two right judgements at 12.5 points are recorded as 12 each,
    // yet the score is 25.
    m_gameScore += earned;
    return {.displayed = true,
            .time_spent = std::exchange(m_TakenTimeForQuestion, 0),
            .passed = right,
            .marks = {.normal = truncate(earned)}};
}

int Results::score() const {
    return truncate(m_gameScore);
}

Bonuses Results::fillEndPage(const AttemptLog& judgements, float secondsLeft) const {
    return endPage().setCounts({.score = score(),
                                .longestStreak = judgements.longestStreak(),
                                .secondsLeft = truncate(secondsLeft)});
}

void Results::UploadGameOverData(const AttemptLog& judgements) const {
    const GameEndPage& end = endPage();
    EndGameDataObject attempt = judgements.levelRecord(level().won());
    // All the time in which a judgement was awaited, summed frame by frame, with that of a judgement
    // still awaited when the time ran out.
    attempt.time_spent = m_TakenTimeForWholeGame;
    attempt.marks.consistency = end.m_Consistancypoints;
    attempt.marks.remaining_time = end.m_RemaningTimePoints;
    resultTree() = {.game_id = ExtractGameStartPage::Instance->GameId,
                    .game_attempt_data = attempt,
                    .sections = judgements.answerRecords()};
}

} // namespace tolvan::diction
