/*
 * Reads the pointer during play and turns a press into a tap, a drag or nothing. `press` picks the
 * card, `MouseControl` lets it follow the pointer once it has been held long enough, and `release`
 * tells a tap from a drop by the hold time. Moves are handed to `operations_`, whose answer
 * decides whether a dropped card snaps back. After a release, a short delay makes the gate refuse
 * new presses. While a move is being balanced, the one card that can be picked up is the deck card
 * used last.
 */
#include "games/cardalgebra/board/movement_controller.h"

#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "games/cardalgebra/algebra/catalogue.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/board_effects.h"
#include "games/cardalgebra/board/card_drop.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {
namespace {

/// A press that is held no longer than this is a tap.
constexpr float tapSeconds = 0.2f;
// Decides just when the card starts to follow the pointer; `release` still tells a tap from a drop
// by `tapSeconds`.
constexpr float balancingHoldSeconds = 0.25f;
/// Two cards do not meet lower than this.
constexpr float pairingFloor = -1.5f;

/// A card of a side never leaves it; a deck card may be carried anywhere.
Rect zoneOf(const ZididuCard& card) {
    if (card.inDeck())
        return {{-13, -5.5f}, {12.5f, 7.79f}};
    // The two zones leave a gap at the centre: a left card whose pointer is at x = 3 stops at
    // -1.5, and a right card goes no further left than 1.4.
    return card.place().term.side == Side::Left ? Rect{{-13, -2.1f}, {-1.5f, 7.7f}}
                                                : Rect{{1.4f, -2.1f}, {12.5f, 7.7f}};
}

// True for a lower card that lies on a card with the same id in its own term. The deck test comes
// first, as a deck card has no place in the equation.
bool twinsOfOneFraction(const ZididuCard& card, const ZididuCard& other) {
    return !card.inDeck() && card.place().row == Row::Lower && &card.owner() == &other.owner() &&
           card.id() == other.id();
}

} // namespace

MovementController::MovementController(Parts parts)
    : clock_(parts.clock), m_Hinter(parts.m_Hinter), board_(parts.board), effects_(parts.effects),
      hints_(parts.hints), operations_(parts.operations), sound_(parts.sound),
      drop_(parts.board, parts.hints, parts.operations) {}

void MovementController::onCreate() {
    claim(Instance, *this);
    gate_ = object().add<InputGate>(
        InputGate::Parts{.clock = clock_, .refused = [this] { return inputDelay_.running(); }});
}

bool MovementController::balancing() const {
    return operations_.puzzle().balancing().has_value();
}

// The phase itself is kept by `operations_`. Going through here as well means that no drag or
// delay lives on into the next phase.
void MovementController::setPhase(Phase phase) {
    operations_.setPhase(phase);
    _OnReset();
}

void MovementController::_OnReset() {
    pressed_ = false;
    // `_EnableInput` uses `m_IntractedBottomCard` when it wakes, and that is cleared below, so the
    // task must not outlive this reset.
    inputDelay_.stop();
    m_Hinter.setActive(false);
    for (const Ref<ZididuCard>& card : {m_SelectedCard, m_IntractedBottomCard})
        if (card)
            card->returnAtOnce();
    m_SelectedCard = m_ToggleGameobj = m_IntractedBottomCard = nullptr;
}

void MovementController::update() {
    const Phase phase = operations_.phase();
    if (phase == Phase::Playing || phase == Phase::Rebuilding)
        m_SectionTime += clock_->delta();
    if (phase == Phase::Playing)
        MouseControl();
}

void MovementController::MouseControl() {
    // A press that the gate refuses leaves `pressed_` false, so its hold and release are ignored
    // too, even if the gate opens meanwhile.
    if (input().pressed() && gate_->accepts())
        press();
    if (pressed_ && input().held()) {
        // A hold is timed for as long as the finger stays down, whether or not the board takes presses.
        m_Detector += gameTime().delta();
        if (m_SelectedCard && m_Detector > (balancing() ? balancingHoldSeconds : tapSeconds))
            MoveObject(m_SelectedCard);
    }
    if (pressed_ && input().released())
        release();
}

// A press beside the cards is taken as well: nothing is selected, but its release still starts the
// input delay.
void MovementController::press() {
    pressed_ = true;
    m_Detector = 0;
    if (ZididuCard* card = board_.cardAt(input().world()))
        CardIdentiFication(*card);
}

void MovementController::CardIdentiFication(ZididuCard& card) {
    ++m_tapCount;
    // The press has been counted by now, so a refused card still adds to `m_tapCount`.
    if (balancing() && &card != m_IntractedBottomCard.get())
        return effects_._RippleEffectMethod(input().world());
    // A zero is dealt with at the press. It is not selected, so the release does nothing more with
    // it.
    if (card::isZero(card.id()))
        return operations_._OperationHandller(card);

    m_SelectedCard = card;
    card.lift();
    // Taken once and kept for the whole drag, so the marker and the card that is finally laid use
    // the same point.
    m_lhsspacePos = board_.freePoint(Side::Left);
    m_rhsspacePos = board_.freePoint(Side::Right);
}

void MovementController::MoveObject(ZididuCard& card) {
    card.object().setWorldPosition(clampedTo(zoneOf(card), input().world()));
    ZididuCard* target = drop_.touchedCard(card);
    // Sounds when the touched card changes, not in each frame the card rests there. The comparison
    // needs the old target, which is replaced just below.
    if (target && target != m_ToggleGameobj.get() && twinsOfOneFraction(card, *target))
        sound_._MatchedSound();
    m_ToggleGameobj = target;
    _SetingHinterPos(card);
}

void MovementController::_SetingHinterPos(const ZididuCard& card) {
    const bool wanted =
        card.inDeck() && !balancing() && (!operations_.question().hinted() || hints_.showsHinter());
    const std::optional<Landing> landing = wanted ? drop_.landingOf(card) : std::nullopt;
    m_Hinter.setActive(landing.has_value());
    if (!landing)
        return;
    // A landing with a row joins an existing term, so the marker stands at the end of that row;
    // one without a row makes a new term at the side's free point.
    m_Hinter.scaled(board_.scale())
        .at(landing->row ? board_.at(landing->term).nextCardPoint(*landing->row)
                         : spaceOn(landing->term.side));
}

void MovementController::release() {
    if (m_SelectedCard) {
        ZididuCard& card = m_SelectedCard;
        if (m_Detector <= tapSeconds)
            tap(card);
        else if (!_OnClickEndRunSetup(card))
            _SnapBackToOrignalPosition(card);
    }
    pressed_ = false;
    // Cleared after the drop is handled, because `_OnClickEndRunSetup` still reads the touched
    // card.
    m_SelectedCard = m_ToggleGameobj = nullptr;
    m_Hinter.setActive(false);
    inputDelay_ = start(_EnableInput());
}

// While balancing, a tap merely snaps the card back. Otherwise a deck card is turned over, and a
// card of a side is offered to the puzzle as a one.
void MovementController::tap(ZididuCard& card) {
    card._SnapAnimation();
    if (balancing())
        return;
    if (card.inDeck())
        _OnCLickChangeBottomCardPropertys(card);
    else
        operations_._OnClickmulipplicationOperation(card);
}

void MovementController::_OnCLickChangeBottomCardPropertys(ZididuCard& card) {
    log::debug("BOTTOM CARD");
    sound_._PlayOneShotClip(ZididuSound::m_TurningCard);
    card.turnOver(0.2f);
}

bool MovementController::_OnClickEndRunSetup(ZididuCard& card) {
    // `_ComparingOperations` stands last because it makes the move: the touch, the height and the
    // hint must all have allowed it by then.
    if (!card.inDeck())
        return m_ToggleGameobj && card.position().y > pairingFloor && !hints_._IsHintHere() &&
               operations_._ComparingOperations(card, m_ToggleGameobj);

    const std::optional<Landing> landing = drop_.landingOf(card);
    // The copy starts from the place where this card was dropped, so the card may go back to the
    // deck only after this call.
    if (!landing || !operations_.layDeckCard(card, *landing, spaceOn(landing->term.side)))
        return false;
    // The deck never runs out: the board has taken a copy.
    card.returnAtOnce();
    m_IntractedBottomCard = card;
    // Asked after the move: if the drop has left terms waiting, the bounce shows that this card is
    // to be used again.
    if (balancing())
        card._BouncyAnimation();
    return true;
}

void MovementController::_SnapBackToOrignalPosition(ZididuCard& card) {
    sound_._PlayClipInSecondarySource(ZididuSound::m_SwapedClip);
    // The effect belongs where the card was let go, so the position is read before the snap moves
    // it.
    effects_._OnParticleEffect(card.position());
    card._SnapAnimation();
}

// The gate refuses presses as long as this runs. If a move is still unbalanced after 0.4 seconds,
// the deck card bounces again as a reminder.
Task MovementController::_EnableInput() {
    co_await realSeconds(0.4f);
    if (balancing())
        m_IntractedBottomCard->_BouncyAnimation();
}

} // namespace tolvan::cardalgebra
