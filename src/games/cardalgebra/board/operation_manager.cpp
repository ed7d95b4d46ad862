#include "games/cardalgebra/board/operation_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/board_effects.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {
namespace {

/// What the question is before the first one is dealt.
const FractionQuestions noQuestion;

void popIn(ZididuCard& card) {
    tween::scale(card.object().scaled(0.3f), 1, 0.25f, {.ease = Ease::OutBack});
}

} // namespace

OperationManager::OperationManager(Parts parts)
    : board_(parts.board), effects_(parts.effects), hints_(parts.hints), sound_(parts.sound),
      m_Space(parts.m_Space), m_StepsText(parts.m_StepsText), m_Backbutton(parts.m_Backbutton),
      m_ResetButton(parts.m_ResetButton), question_(&noQuestion) {}

void OperationManager::onCreate() {
    claim(Instance, *this);
    m_Backbutton.onClick.add(*this, &OperationManager::_GoingBackStep);
    m_ResetButton.onClick.add(*this, &OperationManager::_OnResetButtonPressed);
}

void OperationManager::lateUpdate() {
    m_Backbutton.interactable = canGoBack();
    m_ResetButton.interactable = playing();
}

void OperationManager::begin(const FractionQuestions& question) {
    question_ = &question;
    puzzle_ = Puzzle(question.equation(), question.layout() == Setup::Equation);
    m_Backbutton.object().setActive(false);
    showSteps();
}

void OperationManager::_OperationHandller(ZididuCard& zero) {
    if (!puzzle_.removeZero(zero.place()))
        return;
    sound_._PlayOneShotClip(ZididuSound::m_warmCardclip);
    effects_.vanish(zero.position());
    remove(zero.owner());
    _CheckingIfBothSideBalanced();
}

void OperationManager::_OnClickmulipplicationOperation(ZididuCard& card) {
    if (!puzzle_.removeOne(card.place()))
        return;
    sound_._PlayOneShotClip(ZididuSound::m_OneCardSound);
    effects_.vanish(card.position());
    _SetFractionSetupAfterOperation(card.owner());
    _CheckingIfBothSideBalanced();
}

bool OperationManager::_ComparingOperations(ZididuCard& dragged, ZididuCard& target) {
    const Vec2 origin = dragged.owner().object().position.xy();
    const Vec2 meeting = target.position();
    if (puzzle_.cancel(dragged.place().term, target.place().term)) {
        sound_._PlayOneShotClip(ZididuSound::m_aditionRight);
        _DetechChildAndTurnOff(dragged.owner(), target.owner());
    } else if (puzzle_.divide(dragged.place(), target.place())) {
        sound_._PlayOneShotClip(ZididuSound::m_fractionRight);
        _SetFractionSetupAfterOperation(target.owner());
        popIn(target.owner().lastCard(Row::Upper));
    } else {
        return false;
    }
    effects_._OnParticleEffect(origin, meeting);
    _CheckingIfBothSideBalanced();
    return true;
}

bool OperationManager::layDeckCard(const ZididuCard& card, Landing landing, Vec2 freePoint) {
    const Side side = landing.term.side;
    const bool first = !puzzle_.balancing();
    if (!(landing.row ? puzzle_.join(card.id(), landing.term, *landing.row) : puzzle_.add(card.id(), side)))
        return false;

    if (!landing.row) {
        log::debug("adition worked {}", side == Side::Left ? "LEFT" : "RIGHT");
        board_._SingleCardGenration(side, card.id(), first ? freePoint : m_Space.position.xy());
    }
    MainController& receiver = board_.at(landing.term);
    _SetFractionSetupAfterOperation(receiver);
    ZididuCard& copy = receiver.lastCard(landing.row.value_or(Row::Upper));
    copy.object().setWorldPosition(card.position());
    copy._SnapAnimation();

    sound_._PlayOneShotClip(ZididuSound::m_cardAdded);
    hints_._HintSetup(side);
    _CheckingIfBothSideBalanced();
    if (first && !landing.row)
        _OnCardAddAnySide(side);
    return true;
}

void OperationManager::_OnCardAddAnySide(Side side) {
    m_Space.at(board_.freePoint(otherSide(side))).scaled(board_.scale()).setActive(true);
}

void OperationManager::_DetechChildAndTurnOff(MainController& dragged, MainController& target) {
    const Side side = target.place.value().side;
    const Vec2 position = target.m_enablePos;
    remove(dragged);
    remove(target);
    const int zero = puzzle_.equation()[side].back().upper.front();
    popIn(board_._SingleCardGenration(side, zero, position).lastCard(Row::Upper));
}

void OperationManager::remove(MainController& main) {
    hints_._HintCases(main);
    board_._RemoveCardFromList(main);
}

void OperationManager::_SetFractionSetupAfterOperation(MainController& main) {
    hints_._HintCases(main);
    main._TransformAddedResizeNow(puzzle_.equation().term(main.place.value()));
}

void OperationManager::_WhereToAddCards() {
    const std::optional<Balancing>& balancing = puzzle_.balancing();
    for (MainController* main : board_.terms())
        main->parkBlank(balancing && balancing->awaits(main->place.value()) ? balancing->row : std::nullopt);
}

/// Follows every move: shows who still waits for a card or, when no one does, the step that was counted.
void OperationManager::_CheckingIfBothSideBalanced() {
    _WhereToAddCards();
    board_.layOut(0.35f);
    if (!puzzle_.balancing())
        _OperationHappenIncrimentSteps();
}

void OperationManager::_OperationHappenIncrimentSteps() {
    showSteps();
    tween::punchScale(m_StepsText.object(), 0.25f, 0.3f);
    m_Backbutton.object().setActive(true);
    hints_.onStep();
    check_ = start(_CheckForGameOver());
}

Task OperationManager::_CheckForGameOver() {
    co_await realSeconds(0.3f);
    if (const std::optional<Side> side = solvedSide(puzzle_.equation()))
        onSolved.raise(*side);
}

bool OperationManager::canGoBack() const {
    return playing() && puzzle_.steps() > 0 && !question().hinted();
}

void OperationManager::_GoingBackStep() {
    if (!canGoBack() || !puzzle_.goBack())
        return;
    check_.stop();
    sound_._ButtonSound();
    showSteps();
    onSteppedBack.raise(puzzle_.equation());
}

void OperationManager::_OnResetButtonPressed() {
    if (!playing() || check_.running())
        return;
    sound_._ButtonSound();
    onReset.raise();
}

void OperationManager::_OnResetQuestion() {
    hints_._HintObjectDeactivation();
    m_Space.setActive(false);
}

/// For a board on which nothing is being balanced.
void OperationManager::showSteps() {
    m_Space.setActive(false);
    m_StepsText.setText(format("{}/{}", puzzle_.steps(), question().steps));
}

} // namespace tolvan::cardalgebra
