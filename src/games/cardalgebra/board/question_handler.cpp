/*
 * Lays out a question in a coroutine: the counters are cleared, the table is dressed for the
 * layout, the lid opens, the cards are dealt and the hints are set, and only then does the phase
 * change to playing. A back-step takes the shorter path through rebuild(), which swaps the
 * equation while the lid is closed. Both paths wait for the play clock before they open the lid.
 */
#include "games/cardalgebra/board/question_handler.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/movement_controller.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/screen/json_extractor.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {
namespace {

// Deck cards are dealt from this point, while terms are dealt from the origin.
constexpr Vec2 offTheTable{-20, -3};
/// The cloth left and right of the deck, in canvas units.
constexpr float deckMargin = 24;

} // namespace

QuestionHandler::QuestionHandler(Parts parts)
    : clock_(parts.clock), board_(parts.board), hints_(parts.hints), json_(parts.json),
      movement_(parts.movement), operations_(parts.operations), sound_(parts.sound), lid_(parts.lid),
      cloths_(std::move(parts.cloths)), resultCloth_(parts.resultCloth),
      m_QuestionNumber(parts.m_QuestionNumber) {}

void QuestionHandler::onActivate() {
    listen(operations_.onSteppedBack, &QuestionHandler::_StepingBack);
}

// Looked up afresh at each call, so it follows m_curruntQuestion, which must stay below the number
// of questions.
const FractionQuestions& QuestionHandler::question() const {
    return json_._GetQuestionDesieredData(m_curruntQuestion);
}

void QuestionHandler::_ChangingBackground() {
    // One index serves both lists, so they must be equally long and in the same order of colours.
    const int colour = rng().integer(0, static_cast<int>(cloths_.m_BackGroundSprites.size()));
    cloths_.m_Upper.sprite = cloths_.m_BackGroundSprites.at(colour).m_Upper;
    cloths_.m_Bottom.sprite = cloths_.m_BackGroundSprites.at(colour).m_Bottom;
    cloths_.m_BackGround.sprite = resultCloth_.sprite = cloths_.m_equationSprites.at(colour);
}

Task QuestionHandler::generate() {
    movement_.setPhase(Phase::Dealing);
    movement_.m_SectionTime = 0;
    movement_.m_tapCount = 0;
    operations_.begin(question());
    // The plate counts solved questions, so it shows 0 during the first one.
    m_QuestionNumber.setNumber(m_curruntQuestion);
    showSetup(question().layout());

    co_await deal();
    hints_._HintCases();
    if (!board_.deck().empty())
        co_await _AFterGenrationBottomCardAnimation();
    movement_.setPhase(Phase::Playing);
}

void QuestionHandler::showSetup(Setup setup) {
    const int deckCards = static_cast<int>(question().sections.bottom.items.size());
    cloths_.m_Upper.object().setActive(setup == Setup::Fraction);
    cloths_.m_Bottom.object().setActive(setup == Setup::Fraction && deckCards > 0);
    // The deck's world length is turned into canvas units and gets 24 at each end: 600 canvas
    // units of cards lie on a cloth 648 wide.
    if (deckCards > 0)
        cloths_.m_Bottom.object().sizeDelta.x = deckLength(deckCards) / canvasUnit + 2 * deckMargin;
    cloths_.m_BackGround.object().setActive(setup == Setup::Linear);
    cloths_.slate.object().setActive(setup == Setup::Equation);
    cloths_.m_EqualTo.setActive(setup != Setup::Fraction);
    board_.m_liniarMode = setup != Setup::Fraction;
    board_.dividable = setup == Setup::Fraction && question().mode == "fraction" && deckCards > 0;
}

Task QuestionHandler::deal() {
    co_await realSeconds(0.3f);
    if (question().hinted()) {
        sound_._PlayClipInSecondarySource(ZididuSound::m_hintSound);
        co_await realSeconds(0.3f);
    }
    // While the clock is paused the deal is held here, before the lid moves.
    co_await clock_->untilResumed();
    lid_.open();
    co_await realSeconds(0.5f);

    board_.setEquation(question().equation());
    board_._SetupBottomCardPosition(question().sections.bottom.items);
    if (question().hinted())
        hints_._SetPositionAndGetHintObject(question().hints.front().type);
    constexpr float gathered = 0.3f;
    for (MainController* main : board_.terms())
        main->dealFrom({}, gathered);
    for (MainController* main : board_.deck())
        main->dealFrom(offTheTable, gathered);
    // Waits out the same 0.3 seconds that each card was given, so the sound comes after them.
    co_await realSeconds(gathered);

    sound_._PlayOneShotClip(ZididuSound::m_genrationSound);
    co_await realSeconds(0.5f);
}

void QuestionHandler::turnDeckOver() {
    for (const MainController* main : board_.deck())
        main->lastCard(Row::Upper).turnOver(0.5f);
}

/// Shows that each deck card has an opposite.
Task QuestionHandler::_AFterGenrationBottomCardAnimation() {
    // A turn changes the card's identity at once, so a second one must follow before play. The
    // spin takes half of the second between them, which leaves the opposite at rest for the other
    // half.
    turnDeckOver();
    co_await realSeconds(1);
    turnDeckOver();
    co_await realSeconds(0.1f);
}

Task QuestionHandler::rebuild(Equation equation) {
    movement_.setPhase(Phase::Rebuilding);
    lid_.close();
    co_await realSeconds(1);
    // Only the equation is replaced, once the lid has had a second to close; the counters, the
    // deck and the hints are not set up again.
    board_.setEquation(equation);
    co_await realSeconds(0.5f);
    co_await clock_->untilResumed();
    lid_.open();
    movement_.setPhase(Phase::Playing);
}

} // namespace tolvan::cardalgebra
