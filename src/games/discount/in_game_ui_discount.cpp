/*
 * Keeps the running score of a level as two totals, normal points and speedy points, and drives
 * the labels, sign and announcers handed to it by reference. Play time feeds one speedy timer. A
 * scored answer reads that timer to decide on an award, and the end of the game passes both totals
 * to the end page, whose reply supplies the bonus for the remaining lives.
 */
#include "games/discount/in_game_ui_discount.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"

namespace tolvan::discount {

InGameUIDiscount::InGameUIDiscount(const Parts& parts)
    : m_Lives(parts.m_Lives), m_GameScoreText(parts.m_GameScoreText), m_SpeedyText(parts.m_SpeedyText),
      m_BONUSText(parts.m_BONUSText), m_InstructionText(parts.m_InstructionText), m_roundbg(parts.m_roundbg),
      m_RountCounterText(parts.m_RountCounterText), m_DarkWrongBackground(parts.m_DarkWrongBackground) {}

void InGameUIDiscount::RoundtextAnimation(int round, int roundsToWin) {
    m_RountCounterText.setText(format("ROUND {} OF {}", round, roundsToWin));
    // The last round's fade-out may still be waiting in its 4 second delay, and would hide the new
    // sign early.
    tween::killAll(m_roundbg.object());
    tween::fade(m_roundbg, 1, 0.3f);
    tween::fade(m_roundbg, 0, 0.3f, {.delay = 4});
}

void InGameUIDiscount::darkenStall(bool dark) {
    tween::fade(m_DarkWrongBackground, dark ? 0.5f : 0, 0.3f, {.ease = Ease::Linear});
}

void InGameUIDiscount::SpeedyMarksCount(float seconds) {
    m_SpeedyTimer += seconds;
}

void InGameUIDiscount::GameScoreUpdater() {
    const Marks& marks = scoreRules().marks;
    if (m_SpeedyTimer < marks.speedy.time_limit)
        ShowSpeedyTextEffect();
    // Read after a speedy award has been added, so the label counts up over the normal marks
    // alone: with 20 points, an award of 5 and 10 normal marks it runs from 25 to 35.
    const int tempscore = m_GameScore();
    normalPoints_ = truncate(0.0 + normalPoints_ + truncate(marks.normal.attempt));
    m_GameScoreText.countFromTo(tempscore, m_GameScore());
}

void InGameUIDiscount::ShowSpeedyTextEffect() {
    constexpr float shownSeconds = 1.2f;
    m_CurruntSpeedyPoints = truncate(scoreRules().marks.speedy.pointsAfter(m_SpeedyTimer));
    m_TotalSpeedyPoints = truncate(0.0 + m_TotalSpeedyPoints + m_CurruntSpeedyPoints);
    m_SpeedyText.flash(format("SPEEDY ANSWER +{}", m_CurruntSpeedyPoints), 0.1f, shownSeconds);
    // An answer within these 1.2 seconds is still measured on the old clock, and the time gathered
    // meanwhile is dropped.
    callAfter(shownSeconds, [this] { m_SpeedyTimer = 0; });
}

void InGameUIDiscount::OnGameOverSetData(int speedySections) {
    const Bonuses bonuses = endPage().setCounts({.score = normalPoints_,
                                                 .livesLeft = livesLeft(),
                                                 .speedyAnswers = speedySections,
                                                 .speedyPoints = m_TotalSpeedyPoints});
    m_SpeedyText.hide();
    m_BONUSText.show(bonusText({{"SPEEDY ANSWER + ", m_TotalSpeedyPoints},
                                {"LIVE REMAINING BONUS + ", bonuses.remainingLives}}),
                     0);
}

} // namespace tolvan::discount
