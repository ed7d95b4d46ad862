/*
 * Keeps the score and the level's time, and writes the records that are uploaded at the end. Each
 * answer passes through countAnswer, which logs it, updates the score or hides the streak, and
 * adds its rows to the result and the report. OnGameOver turns the totals into bonuses and shows
 * the closing page, and UploadData completes the level's record when the end page asks for it.
 * `startTime` must run before `countTime`, OnGameOver or UploadData, because they use the
 * countdown that it creates.
 */
#include "games/purchasing/purchasing_in_game_ui.h"

#include "engine/base/format.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/graph_controller.h"
#include "games/purchasing/content.h"

#include <algorithm>

namespace tolvan::purchasing {

PurchasingInGameUI::PurchasingInGameUI(const Parts& parts)
    : clock_(parts.clock), attempts_(parts.attempts), timer_(parts.timer),
      m_GameScoreText(parts.m_GameScoreText), m_strikeText(parts.m_strikeText),
      m_BONUSText(parts.m_BONUSText), m_GameoverUI(parts.m_GameoverUI),
      m_TryAgainPanel(parts.m_TryAgainPanel) {}

void PurchasingInGameUI::onActivate() {
    listen(GameEndPage::_UploadJsonDataNow, [this] { UploadData(); });
}

void PurchasingInGameUI::startTime() {
    // The records and the bar take the time left as the time less the time used.
    countdown_.emplace(Countdown::Parts{.clock = *clock_, .bar = timer_, .fromTimeUsed = true});
    countdown_->start(scoreRules().limiter.time.per_game);
}

bool PurchasingInGameUI::countTime() {
    // The same frame's seconds go to the open question and to the level, so this is to be called
    // just once a frame.
    m_TakenTimeForOneQuestion += clock_->delta();
    return countdown_->tick();
}

void PurchasingInGameUI::countAnswer(int questionId, int optionId, bool right) {
    const int points = right ? truncate(scoreRules().marks.normal.attempt) : 0;
    // The exchange takes the seconds spent on this question and sets the counter to 0 for the next
    // one.
    const EndGameDataObject data{.displayed = true,
                                 .time_spent = std::exchange(m_TakenTimeForOneQuestion, 0),
                                 .passed = right,
                                 .marks = {.normal = points}};
    // Each answer has a content report row of its own; see `UploadDataOnEveryQuestion`.
    attempts_->record({.id = questionId, .data = data, .listed = false});
    if (right)
        GameScoreUpdater(points);
    else
        m_strikeText->hide(0.2f);
    // The result gets the same data that went into the attempt log, so the two agree on time and
    // marks.
    UploadDataOnEveryQuestion(questionId, optionId, data);
}

void PurchasingInGameUI::GameScoreUpdater(int points) {
    // The streak comes from the attempt log, so countAnswer records the answer before it calls
    // this. A first right answer shows nothing; a third in a row shows "STREAK  x3".
    if (const int streak = attempts_->streak(); streak > 1)
        m_strikeText->flash(format("STREAK  x{}", streak));
    // The leading 0.0 makes this a sum of doubles, so the int addition cannot overflow.
    m_GameScore = truncate(0.0 + m_GameScore + points);
    m_GameScoreText->countTo(m_GameScore);
}

Task PurchasingInGameUI::OnGameOver() {
    const Bonuses bonuses = endPage().setCounts({.score = m_GameScore,
                                                 .longestStreak = attempts_->longestStreak(),
                                                 .secondsLeft = truncate(countdown_->left()),
                                                 .timedOut = countdown_->expired()});
    m_strikeText->hide();
    m_BONUSText->show(bonusText({{"STREAKS BONUS + ", bonuses.consistency},
                                 {"TIME REMAINING BONUS + ", bonuses.remainingTime}}),
                      0.3f);
    // Leaves the bonuses on screen for a moment before the page appears. The level must have ended
    // by now, because the outcome picks the page.
    co_await realSeconds(1.2f);
    (level().won() ? m_GameoverUI : m_TryAgainPanel)->setActive(true);
}

void PurchasingInGameUI::UploadDataOnEveryQuestion(int questionId, int optionId,
                                                   const EndGameDataObject& data) {
    resultTree().sections.push_back(
        {.id = questionId, .section_attempt_data = data, .attempted_option = optionId});
    // Every answer has a row of its own, even where two questions share an id.
    const std::vector<ContertReport>& kinds = ExtractGameStartPage::Instance->m_CR;
    // The first entry with this id supplies the titles. An id that is not in the list gets no
    // report row, though its result section has already been added.
    if (const auto kind = std::ranges::find(kinds, questionId, &ContertReport::id); kind != kinds.end())
        report().m_CL.push_back({.Id = questionId,
                                 .Title = kind->title,
                                 .Sub_title = kind->sub_title,
                                 .Right_Attempt = data.passed});
}

void PurchasingInGameUI::UploadData() const {
    const GameEndPage& end = endPage();
    resultTree().game_id = PurchasingJson::Instance->m_GameID;
    EndGameDataObject& attempt = resultTree().game_attempt_data;
    // This fills the record first, so the time and bonus marks set below stand whatever it writes.
    attempts_->fillLevelRecord(attempt, level().won());
    // The time that the level used, added up frame by frame: the answers' times added up round otherwise.
    attempt.time_spent = countdown_->used();
    attempt.marks.consistency = end.m_Consistancypoints;
    attempt.marks.remaining_time = end.m_RemaningTimePoints;
}

} // namespace tolvan::purchasing
