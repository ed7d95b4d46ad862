#include "games/refinement/refinment_handller.h"

#include "engine/base/format.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/graph_controller.h"

#include <cmath>
#include <utility>

namespace tolvan::refinement {
namespace {

int m_normalScore() {
    return truncate(scoreRules().marks.normal.attempt);
}

/// The level's rule, in whole seconds and whole points.
Speedy speedyRule() {
    const Speedy& rule = scoreRules().marks.speedy;
    return {std::trunc(rule.time_limit), std::trunc(rule.max_marks)};
}

void addPoints(int& sum, int points) {
    sum = truncate(0.0 + sum + points);
}

} // namespace

RefinmentHandller::RefinmentHandller(const Parts& parts)
    : frame(parts.frame), m_speedyAnswerText(parts.m_speedyAnswerText), m_BONUSText(parts.m_BONUSText) {}

void RefinmentHandller::onActivate() {
    listen(GameEndPage::_UploadJsonDataNow, [this] { _DataSendOnGameOver(); });
}

void RefinmentHandller::_ScoreUpdator(Attempt& attempt) {
    if (attempt.m_CurruntAnswerStatus) {
        addPoints(m_gameScore, m_normalScore());
        if (const Speedy rule = speedyRule(); attempt.m_currntOptionTimer < rule.time_limit) {
            attempt.currntOptionSpeedy = truncate(rule.pointsAfter(attempt.m_currntOptionTimer));
            addPoints(m_gameScore, attempt.currntOptionSpeedy);
            addPoints(totalspeedy, attempt.currntOptionSpeedy);
            ++m_speedyanswerCount;
            m_speedyAnswerText->flash(format("SPEEDY ANSWER + {}", attempt.currntOptionSpeedy), 0.1f, 1.4f);
        }
        frame.score->countTo(m_gameScore);
    }
    // The server knows a block by the answer that was tapped, not by its own id. Every block has a
    // content report row of its own; see `RefineuiSetup::_ContentReportSetup`.
    frame.attempts->record({.id = attempt.m_curruntSubBlockID,
                            .data = {.displayed = true,
                                     .time_spent = attempt.m_currntOptionTimer,
                                     .passed = attempt.m_CurruntAnswerStatus,
                                     .attempted_option = attempt.m_curruntSubBlockID,
                                     .marks = {.normal = attempt.m_CurruntAnswerStatus ? m_normalScore() : 0,
                                               .speedy = attempt.currntOptionSpeedy}},
                            .listed = false});
}

void RefinmentHandller::_DataToBeSendOnEveryQuestion(const Attempt& attempt) {
    // The block's record is its answer's, as the attempt log holds it.
    const tolvan::Attempt& answered = frame.attempts->attempts().back();
    section_.blocks.push_back({answered.id, answered.data});
    section_.section_attempt_data.time_spent += attempt.m_currntOptionTimer;
    addPoints(section_.section_attempt_data.marks.speedy, attempt.currntOptionSpeedy);
    m_gaametimeCount += attempt.m_currntOptionTimer;
}

void RefinmentHandller::_DataUploadOnSectionEnd(int sectionId) {
    section_.id = sectionId;
    EndGameDataObject& record = section_.section_attempt_data;
    record.displayed = record.passed = true;
    // The level's score so far, not the section's own.
    record.marks.normal = m_gameScore;
    resultTree().sections.push_back(std::exchange(section_, {}));
}

Task RefinmentHandller::_Gameover(int livesLeft) {
    GameEndPage& end = endPage();
    // The score holds the speedy points, so the end page is given none of its own to add.
    const Bonuses bonuses =
        end.setCounts({.score = m_gameScore, .livesLeft = livesLeft, .speedyAnswers = m_speedyanswerCount});
    end.m_AnsStatus = report().lstStatus;
    co_await realSeconds(0.3f);
    if (!level().won()) {
        frame.lossPage->setActive(true);
        co_return;
    }

    m_BONUSText->show(bonusText({{"LIVE REMAININNG BONUS + ", bonuses.remainingLives},
                                 {"SPEEDY ANSWER BONUS + ", totalspeedy}}),
                      0.3f);
    co_await realSeconds(1.2f);
    frame.winPage->setActive(true);
}

void RefinmentHandller::_DataSendOnGameOver() const {
    resultTree().game_id = ExtractGameStartPage::Instance->GameId;
    EndGameDataObject& record = resultTree().game_attempt_data;
    frame.attempts->fillLevelRecord(record, level().won());
    // The time of the blocks that have closed, and the score with its speedy points.
    record.time_spent = m_gaametimeCount;
    record.marks.normal = m_gameScore;
    record.marks.speedy = totalspeedy;
    record.marks.remaining_lives = endPage().m_RemaningLivesPoints;
}

} // namespace tolvan::refinement
