/*
 * Plays the end of a solved question: it stops play, settles the verdict and the section's record,
 * then shows the laser, lets the box eat the other side, clears the board and opens the result
 * panel. `celebrate` runs the other methods in order. Verdict and record are complete before its
 * first wait, so they do not depend on the show being watched. The steps share `m_BoxObject`,
 * which must be set before `shineOnBox` and `feed`, and the list of useless terms in
 * `BoardEffects`.
 */
#include "games/cardalgebra/board/question_end.h"

#include "frame/level/level_flow.h"
#include "frame/level/pause_ui.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/board_effects.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/movement_controller.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/board/question_handler.h"
#include "games/cardalgebra/screen/json_extractor.h"
#include "games/cardalgebra/screen/zididu_box_ui.h"
#include "games/cardalgebra/screen/zididu_sound.h"
#include "services/layers.h"

namespace tolvan::cardalgebra {
namespace {

constexpr float jumpSeconds = 0.2f;

// The jump takes a point in the parent's space, so the centre is mapped back through the parent's
// matrix. Cards of terms with different positions and scales thus meet at one point of the world.
// The object must have a parent.
void jumpToCentre(Object& object) {
    tween::jump(object, object.parent()->worldMatrix().unmap(boardCentre).xy(), 1, 1, jumpSeconds);
}

} // namespace

Task QuestionEnd::celebrate(Side boxSide) {
    // Ends play before anything is measured, so neither the clock nor the tap count goes on during
    // the show.
    MovementController::Instance->setPhase(Phase::Over);
    HintPositions::Instance->_HintObjectDeactivation();

    Board& board = Board::Instance;
    const Side rest = otherSide(boxSide);
    const int steps = OperationManager::Instance->puzzle().steps();
    // Reaching the target exactly still counts: with a target of five, five steps pass and six do
    // not.
    const Verdict verdict{steps <= QuestionHandler::Instance->question().steps,
                          _StatusOfRightNumberCards(rest)};
    _CurruntSectionDataSetup(verdict);
    // Each finished question adds one section, so with a limit of ten the level is won at the
    // tenth. The record has to be added before this test.
    if (std::ssize(m_sections) == JsonExtractor::Instance->m_questionLimit)
        level().end(Outcome::Won);

    // The box stands alone on its side, so it is that side's first term.
    m_BoxObject = board.side(boxSide).at(0);
    co_await realSeconds(0.2f);
    // Decided at once, so that leaving keeps the result, but shown only to a child who is watching.
    co_await untilResumed();
    co_await shineOnBox();
    co_await feed(rest);
    // Started, not awaited: it runs alongside the one-second wait, after which the board is
    // cleared.
    start(BoardEffects::Instance->_UselessAnimation());
    co_await realSeconds(1);
    board._ResetOnGameOver();
    co_await realSeconds(0.5f);

    start(ZididuBoxUI::Instance->_OnGameOverOpenPanel(verdict));
}

// Besides answering, it leaves the resting places of the useless terms in the list that
// `BoardEffects` owns. The list is emptied first, or places from an earlier question would count
// against this one.
bool QuestionEnd::_StatusOfRightNumberCards(Side side) {
    std::vector<Vec2>& useless = BoardEffects::Instance->pos;
    useless.clear();
    for (int index : uselessTerms(OperationManager::Instance->puzzle().equation()[side]))
        useless.push_back(Board::Instance->at({side, index}).m_enablePos);
    return useless.empty();
}

Task QuestionEnd::shineOnBox() {
    laser_.at(m_BoxObject->m_enablePos).scaled(0).setActive(true);
    tween::scale(laser_, 1, 0.3f);
    tween::rotateBy(laser_, 360, 2);
    ZididuSound::Instance->_PlayClipInSecondarySource(ZididuSound::m_laserSound);
    // Outlasts the two-second turn, so the laser is hidden only after it has come to rest.
    co_await realSeconds(2.3f);
    laser_.setActive(false);
    co_await realSeconds(0.3f);
}

Task QuestionEnd::feed(Side meal) {
    Object& mouth = m_BoxObject->lastCard(Row::Upper).object().onLayer(layer::hud);
    jumpToCentre(m_BoxObject->object());
    tween::scale(m_BoxObject->object(), 2, jumpSeconds);
    co_await realSeconds(0.3f);
    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_eating);
    co_await realSeconds(0.2f);

    QuestionHandler::Instance->m_EqualTo->setActive(false);
    for (MainController* main : Board::Instance->side(meal)) {
        // Holds the visible cards alone, so no time is spent on the hidden spares of a term.
        const std::vector<ZididuCard*> cards = main->cards();
        for (ZididuCard* card : cards) {
            jumpToCentre(card->object());
            // Waits for the card to arrive before hiding it. Cards go one after another, so three
            // of them take about 0.6 seconds.
            co_await realSeconds(jumpSeconds);
            card->object().setActive(false);
            tween::punchScale(mouth, 0.2f, jumpSeconds, 1);
        }
        // The term goes after its last card, since hiding it earlier would take the cards still to
        // be eaten with it.
        main->object().setActive(false);
    }
}

void QuestionEnd::_CurruntSectionDataSetup(Verdict verdict) {
    const JsonExtractor& rules = JsonExtractor::Instance;
    EndGameSection& section = m_sections.emplace_back();
    section.id = QuestionHandler::Instance->question().id;
    EndGameDataObject& attempt = section.section_attempt_data;
    attempt.displayed = attempt.passed = true;
    attempt.time_spent = MovementController::Instance->m_SectionTime;
    attempt.tap_count = MovementController::Instance->m_tapCount;
    // Given without a condition, because this runs only once the box is alone. The other two marks
    // depend on the verdict and are zero if missed.
    attempt.marks.alone_box = rules.m_alone_box;
    attempt.marks.minimum_steps = verdict.withinTarget ? rules.m_minimum_steps : 0;
    attempt.marks.minimum_cards = verdict.noUselessCard ? rules.m_minimum_cards : 0;
}

} // namespace tolvan::cardalgebra
