/*
 * Turns a game's counts into bonuses, a final score and stars, then signals that the result can be
 * recorded and sent. `setCounts` has to come before `SetGameEndData`, because the sequence works
 * from the fields it stores. The sequence writes the bonus rows and their marks, folds the bonuses
 * into the score, counts it up, releases the stars one at a time and raises the two upload events.
 */
#include "frame/end/game_end_page.h"

#include "engine/scene/scene.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/play/score_label.h"
#include "services/sound_manager.h"

namespace tolvan {

Bonuses GameEndPage::setCounts(const EndCounts& counts) {
    m_gamescorecount = counts.score;
    LiveRemaining = counts.livesLeft;
    SpeedyAnswers = counts.speedyAnswers;
    m_SpeedyAnspoints = counts.speedyPoints;
    PerfectSets = counts.perfectSets;
    LongestStreak = counts.longestStreak;
    AccurateAnswer = counts.accurateAnswers;
    TimeRemaining = counts.secondsLeft;
    Error = counts.errors;
    m_gameoverByTime = counts.timedOut;
    return takeBonuses();
}

void GameEndPage::GetBONUSPoints() {
    takeBonuses();
}

// Overwrites the point fields instead of adding to them, so working the bonuses out again counts
// nothing twice. The speedy points are not among them; they arrive ready-made with the counts.
Bonuses GameEndPage::takeBonuses() {
    const Bonuses bonuses = bonusPoints(scoreRules().marks, {.livesLeft = LiveRemaining,
                                                             .perfectSets = PerfectSets,
                                                             .longestStreak = LongestStreak,
                                                             .accurateAnswers = AccurateAnswer,
                                                             .secondsLeft = TimeRemaining});
    m_Consistancypoints = bonuses.consistency;
    m_RemaningLivesPoints = bonuses.remainingLives;
    m_RemaningTimePoints = bonuses.remainingTime;
    m_PerfectSetScorePoints = bonuses.perfectSets;
    m_AccuratePoints = bonuses.accurateAnswers;
    return bonuses;
}

int GameEndPage::TotalScore() const {
    // The leading 0.0 makes the whole sum a double, so the int fields cannot overflow while they
    // are added.
    return truncate(0.0 + m_gamescorecount + m_PerfectSetScorePoints + m_AccuratePoints +
                    m_Consistancypoints + m_SpeedyAnspoints + m_RemaningTimePoints + m_RemaningLivesPoints);
}

void GameEndPage::SetGameEndData(const Texts& texts) {
    // With `score_algo` off no stars are awarded and neither upload event is raised from here.
    if (ExtractGameStartPage::Instance->GSPM.score_algo)
        start(LogoStartAnimation(texts));
}

void GameEndPage::_Notyfy_OnUploadJsonData() {
    // With no end page the event is still raised; only a page whose game records as it plays keeps
    // it quiet.
    if (!Instance || !Instance->recordsAsItPlays)
        _UploadJsonDataNow.raise();
}

Task GameEndPage::LogoStartAnimation(Texts texts) {
    const End_Screen rules = scoreRules().end_screen;
    // The count fields are public, so a change made to them after `setCounts` still reaches the
    // bonuses here.
    GetBONUSPoints();
    writeBonusRows(texts, rules.display);
    // The total is worked out before the exchange stores it. With 500 points and 120 in bonuses,
    // `m_gamescorecount` becomes 620 and `m_NormalScorePoints` keeps the 500. From here on
    // `TotalScore` would add the bonuses a second time.
    m_NormalScorePoints = std::exchange(m_gamescorecount, TotalScore());
    const auto score = static_cast<float>(m_gamescorecount);
    SoundManager::Instance->_StarSound(rules.star_thresholds.starsFor(score));

    co_await countUp(texts.m_HighScore, 0, m_gamescorecount,
                     {.step = 91, .lead = 1, .settle = 0, .inclusive = true});
    co_await realSeconds(0.5f);
    // The first star is given whatever the score. With thresholds of 300 and 600, a score of 450
    // ends at two stars.
    StarCount = 1;
    co_await realSeconds(0.5f);
    if (rules.star_thresholds.two_star <= score) {
        StarCount = 2;
        co_await realSeconds(0.5f);
    }
    if (rules.star_thresholds.three_star <= score) {
        StarCount = 3;
        co_await realSeconds(0.5f);
    }
    // Set after the last change to `StarCount`, because the win pages wait for this flag before
    // they go on.
    starsAwarded = true;

    // The game fills the result tree on this event and the uploader sends the tree after the next
    // one, so the order matters.
    _Notyfy_OnUploadJsonData();
    co_await realSeconds(0.5f);
    _NotyfyOnCallEndGameAPI();
}

void GameEndPage::writeBonusRows(const Texts& texts, const Display& display) {
    EndGameMarks& marks = resultTree().game_attempt_data.marks;
    if (display.remaining_lives) {
        showRow(texts, 1, "Lives Remaining :", LiveRemaining);
        marks.remaining_lives = m_RemaningLivesPoints;
    }
    if (display.speedy_answers)
        showRow(texts, 2, "Speedy answers :", SpeedyAnswers);
    // Written in both cases, so a hidden speedy row gives a mark of 0, whereas a hidden lives row
    // leaves its mark as it was.
    marks.speedy = display.speedy_answers ? m_SpeedyAnspoints : 0;

    // These take the rows in turn, even from the two above.
    int a = 1;
    // A hidden entry uses up no row and leaves its mark alone. With lives, errors and remaining
    // time displayed, lives is written to row 1 first, then errors replaces it and time takes row
    // 2.
    const auto offer = [&](bool displayed, const char* header, int count, int& mark, int points) {
        if (displayed) {
            showRow(texts, a++, header, count);
            mark = points;
        }
    };
    offer(display.perfect_sets, "Perfect Sets :", PerfectSets, marks.complete_set, m_PerfectSetScorePoints);
    offer(display.longest_streaks, "Longest Strike :", LongestStreak, marks.consistency, m_Consistancypoints);
    offer(display.accurate_answer, "Accurate answer :", AccurateAnswer, marks.actual_answer,
          m_AccuratePoints);
    // Errors have no points of their own, so the count itself becomes the mark, in a field that
    // `total_marks` leaves out.
    offer(display.errors, "Errors :", Error, marks.minimum_steps, Error);
    offer(display.remaining_time, "Time remaining :", TimeRemaining, marks.remaining_time,
          m_RemaningTimePoints);
}

void GameEndPage::showRow(const Texts& texts, int row, const char* header, int count) {
    // The page has two rows. A third entry shows no text, though `offer` still stores its mark.
    if (row > 2)
        return;
    Text& heading = row == 1 ? texts.m_header_1 : texts.m_header_2;
    heading.setText(header);
    heading.object().parent()->setActive(true);
    (row == 1 ? texts.m_score_1 : texts.m_score_2).setNumber(count);
}

} // namespace tolvan
