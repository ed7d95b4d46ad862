/*
 * Makes each move in `puzzle_` first and touches the board only if the puzzle accepts it. Accepted
 * moves end in `_CheckingIfBothSideBalanced`, which updates the blanks, lays the board out and,
 * once no term waits for a card, counts the step and starts the delayed check for a solved
 * equation. Back undoes a step in the puzzle and has the board rebuilt from the result, while
 * Reset hands over to the box's UI. A main object's `place` is its link to the puzzle's term.
 */
#include "games/cardalgebra/board/operation_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/board_effects.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/movement_controller.h"
#include "games/cardalgebra/board/question_end.h"
#include "games/cardalgebra/board/question_handler.h"
#include "games/cardalgebra/screen/zididu_box_ui.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {
namespace {

bool playing() {
    return MovementController::Instance->phase() == Phase::Playing;
}

void popIn(ZididuCard& card) {
    tween::scale(card.object().scaled(0.3f), 1, 0.25f, {.ease = Ease::OutBack});
}

} // namespace

void OperationManager::onCreate() {
    claim(Instance, *this);
    m_Backbutton->onClick.add(*this, &OperationManager::_GoingBackStep);
    m_ResetButton->onClick.add(*this, &OperationManager::_OnResetButtonPressed);
}

// Polled in every frame, so code that changes the phase or the step count need not update the
// buttons.
void OperationManager::lateUpdate() {
    m_Backbutton->interactable = canGoBack();
    m_ResetButton->interactable = playing();
}

void OperationManager::begin(const FractionQuestions& question) {
    puzzle_ = Puzzle(question.equation(), question.layout() == Setup::Equation);
    // Hidden until the first counted step, when `_OperationHappenIncrimentSteps` shows it.
    m_Backbutton->object().setActive(false);
    showSteps();
}

void OperationManager::_OperationHandller(ZididuCard& zero) {
    if (!puzzle_.removeZero(zero.place()))
        return;
    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_warmCardclip);
    // Needs the card's position, so it comes before its owner is taken off the board.
    BoardEffects::Instance->vanish(zero.position());
    remove(zero.owner());
    _CheckingIfBothSideBalanced();
}

// Any card of a side may arrive here. `removeOne` decides, and a refusal leaves the board as it
// is, without a sound.
void OperationManager::_OnClickmulipplicationOperation(ZididuCard& card) {
    if (!puzzle_.removeOne(card.place()))
        return;
    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_OneCardSound);
    BoardEffects::Instance->vanish(card.position());
    _SetFractionSetupAfterOperation(card.owner());
    _CheckingIfBothSideBalanced();
}

bool OperationManager::_ComparingOperations(ZididuCard& dragged, ZididuCard& target) {
    // Both points are read before the move, which may take the two terms off the board or lay them
    // out anew.
    const Vec2 origin = dragged.owner().object().position.xy();
    const Vec2 meeting = target.position();
    // Cancelling is tried first and dividing only if that is refused, so one drop makes at most
    // one move.
    if (puzzle_.cancel(dragged.place().term, target.place().term)) {
        ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_aditionRight);
        _DetechChildAndTurnOff(dragged.owner(), target.owner());
    } else if (puzzle_.divide(dragged.place(), target.place())) {
        ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_fractionRight);
        _SetFractionSetupAfterOperation(target.owner());
        popIn(target.owner().lastCard(Row::Upper));
    } else {
        return false;
    }
    BoardEffects::Instance->_OnParticleEffect(origin, meeting);
    _CheckingIfBothSideBalanced();
    return true;
}

bool OperationManager::layDeckCard(const ZididuCard& card, Landing landing, Vec2 freePoint) {
    const Side side = landing.term.side;
    // Noted before the puzzle changes: true for the card that opens a move, false for one that
    // answers it on a waiting term or side.
    const bool first = !puzzle_.balancing();
    if (!(landing.row ? puzzle_.join(card.id(), landing.term, *landing.row) : puzzle_.add(card.id(), side)))
        return false;

    Board& board = Board::Instance;
    if (!landing.row) {
        log::debug("adition worked {}", side == Side::Left ? "LEFT" : "RIGHT");
        // The opening card stands at the free point found at the press; the answering one goes
        // where `m_Space` has marked its place.
        board._SingleCardGenration(side, card.id(), first ? freePoint : m_Space->position.xy());
    }
    // For an addition this is the object generated just above, so the lookup cannot come earlier.
    MainController& receiver = board.at(landing.term);
    _SetFractionSetupAfterOperation(receiver);
    ZididuCard& copy = receiver.lastCard(landing.row.value_or(Row::Upper));
    // The copy starts where the deck card was dropped and snaps into its seat from there, so the
    // card seems to have been laid by hand.
    copy.object().setWorldPosition(card.position());
    copy._SnapAnimation();

    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_cardAdded);
    HintPositions::Instance->_HintSetup(side);
    _CheckingIfBothSideBalanced();
    // Only an opening addition marks a place on the other side; waiting rows show blanks instead.
    // It follows the layout, so the free point and scale are asked of the board that already holds
    // the new card.
    if (first && !landing.row)
        _OnCardAddAnySide(side);
    return true;
}

void OperationManager::_OnCardAddAnySide(Side side) {
    Board& board = Board::Instance;
    m_Space->at(board.freePoint(otherSide(side))).scaled(board.scale()).setActive(true);
}

void OperationManager::_DetechChildAndTurnOff(MainController& dragged, MainController& target) {
    // Side and position are copied out first, because `target` is removed before its successor is
    // made.
    const Side side = target.place.value().side;
    const Vec2 position = target.m_enablePos;
    remove(dragged);
    remove(target);
    // Relies on the puzzle having put the zero that is left by the cancelling at the end of that
    // side.
    const int zero = puzzle_.equation()[side].back().upper.front();
    popIn(Board::Instance->_SingleCardGenration(side, zero, position).lastCard(Row::Upper));
}

void OperationManager::remove(MainController& main) {
    // The hints are told while the object is still on the board.
    HintPositions::Instance->_HintCases(main);
    Board::Instance->_RemoveCardFromList(main);
}

// The puzzle must have made its move already, since the cards are laid out from its present term.
// The object needs a place: for one from the deck, `value` throws.
void OperationManager::_SetFractionSetupAfterOperation(MainController& main) {
    HintPositions::Instance->_HintCases(main);
    main._TransformAddedResizeNow(puzzle_.equation().term(main.place.value()));
}

// Goes through all terms, so it also clears old blanks. If one of three terms has been multiplied,
// the other two show a blank, and each loses it when its card arrives.
void OperationManager::_WhereToAddCards() {
    const std::optional<Balancing>& balancing = puzzle_.balancing();
    for (MainController* main : Board::Instance->terms())
        main->parkBlank(balancing && balancing->awaits(main->place.value()) ? balancing->row : std::nullopt);
}

/// Follows every move: shows who still waits for a card or, when no one does, the step that was counted.
void OperationManager::_CheckingIfBothSideBalanced() {
    // Blanks come before the layout, because a term's footprint takes its blank into account.
    _WhereToAddCards();
    Board::Instance->layOut(0.35f);
    if (!puzzle_.balancing())
        _OperationHappenIncrimentSteps();
}

void OperationManager::_OperationHappenIncrimentSteps() {
    showSteps();
    tween::punchScale(m_StepsText->object(), 0.25f, 0.3f);
    m_Backbutton->object().setActive(true);
    HintPositions::Instance->onStep();
    check_ = start(_CheckForGameOver());
}

// The equation is read after the pause, not when the step was counted. Back stops the task in
// between, and Reset is refused while it runs.
Task OperationManager::_CheckForGameOver() {
    co_await realSeconds(0.3f);
    if (const std::optional<Side> side = solvedSide(puzzle_.equation()))
        QuestionEnd::Instance->_OnGameOver(*side);
}

bool OperationManager::canGoBack() const {
    return playing() && puzzle_.steps() > 0 && !QuestionHandler::Instance->question().hinted();
}

void OperationManager::_GoingBackStep() {
    // `goBack` changes the puzzle, so it is called only once the phase, the step count and the
    // hint have allowed it.
    if (!canGoBack() || !puzzle_.goBack())
        return;
    // Without this, a check left over from the undone step could still fire during the rebuilding.
    check_.stop();
    ZididuSound::Instance->_ButtonSound();
    showSteps();
    QuestionHandler::Instance->_StepingBack(puzzle_.equation());
}

void OperationManager::_OnResetButtonPressed() {
    // A step just counted may have solved the question, so Reset waits until that is settled.
    if (!playing() || check_.running())
        return;
    ZididuSound::Instance->_ButtonSound();
    start(ZididuBoxUI::Instance->_WaitAndresetQuestion());
}

void OperationManager::_OnResetQuestion() {
    // Comes first, so that a card still held is let go before the marks are taken away.
    MovementController::Instance->setPhase(Phase::Dealing);
    HintPositions::Instance->_HintObjectDeactivation();
    m_Space->setActive(false);
}

/// For a board on which nothing is being balanced.
void OperationManager::showSteps() {
    m_Space->setActive(false);
    // Steps made, then the question's target: "2/3" after two steps with a target of three. The
    // first number may pass the second.
    m_StepsText->setText(format("{}/{}", puzzle_.steps(), QuestionHandler::Instance->question().steps));
}

} // namespace tolvan::cardalgebra
