#include "games/cardalgebra/board/question_handler.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/movement_controller.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/screen/json_extractor.h"
#include "games/cardalgebra/screen/zididu_box_ui.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {
namespace {

constexpr Vec2 offTheTable{-20, -3};
/// The cloth left and right of the deck, in canvas units.
constexpr float deckMargin = 24;

void turnDeckOver() {
    for (const MainController* main : Board::Instance->deck())
        main->lastCard(Row::Upper).turnOver(0.5f);
}

} // namespace

const FractionQuestions& QuestionHandler::question() const {
    return JsonExtractor::Instance->_GetQuestionDesieredData(m_curruntQuestion);
}

void QuestionHandler::_ChangingBackground() {
    const int colour = rng().integer(0, static_cast<int>(m_BackGroundSprites.size()));
    m_Upper->sprite = m_BackGroundSprites.at(colour).m_Upper;
    m_Bottom->sprite = m_BackGroundSprites.at(colour).m_Bottom;
    m_BackGround->sprite = ZididuBoxUI::Instance->resultCloth->sprite = m_equationSprites.at(colour);
}

Task QuestionHandler::generate() {
    MovementController& movement = MovementController::Instance;
    movement.setPhase(Phase::Dealing);
    movement.m_SectionTime = 0;
    movement.m_tapCount = 0;
    OperationManager::Instance->begin(question());
    m_QuestionNumber->setNumber(m_curruntQuestion);
    showSetup(question().layout());

    co_await deal();
    HintPositions::Instance->_HintCases();
    if (!Board::Instance->deck().empty())
        co_await _AFterGenrationBottomCardAnimation();
    movement.setPhase(Phase::Playing);
}

void QuestionHandler::showSetup(Setup setup) {
    const int deckCards = static_cast<int>(question().sections.bottom.items.size());
    m_Upper->object().setActive(setup == Setup::Fraction);
    m_Bottom->object().setActive(setup == Setup::Fraction && deckCards > 0);
    if (deckCards > 0)
        m_Bottom->object().sizeDelta.x = deckLength(deckCards) / canvasUnit + 2 * deckMargin;
    m_BackGround->object().setActive(setup == Setup::Linear);
    slate->object().setActive(setup == Setup::Equation);
    m_EqualTo->setActive(setup != Setup::Fraction);
    Board::Instance->m_liniarMode = setup != Setup::Fraction;
    Board::Instance->dividable = setup == Setup::Fraction && question().mode == "fraction" && deckCards > 0;
}

Task QuestionHandler::deal() {
    co_await realSeconds(0.3f);
    if (question().hinted()) {
        ZididuSound::Instance->_PlayClipInSecondarySource(ZididuSound::m_hintSound);
        co_await realSeconds(0.3f);
    }
    co_await clock_->untilResumed();
    ZididuBoxUI::Instance->_SlideOut();
    co_await realSeconds(0.5f);

    Board& board = Board::Instance;
    board.setEquation(question().equation());
    board._SetupBottomCardPosition(question().sections.bottom.items);
    if (question().hinted())
        HintPositions::Instance->_SetPositionAndGetHintObject(question().hints.front().type);
    constexpr float gathered = 0.3f;
    for (MainController* main : board.terms())
        main->dealFrom({}, gathered);
    for (MainController* main : board.deck())
        main->dealFrom(offTheTable, gathered);
    co_await realSeconds(gathered);

    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_genrationSound);
    co_await realSeconds(0.5f);
}

/// Shows that each deck card has an opposite.
Task QuestionHandler::_AFterGenrationBottomCardAnimation() {
    turnDeckOver();
    co_await realSeconds(1);
    turnDeckOver();
    co_await realSeconds(0.1f);
}

Task QuestionHandler::rebuild(Equation equation) {
    MovementController::Instance->setPhase(Phase::Rebuilding);
    ZididuBoxUI::Instance->_SlideIn();
    co_await realSeconds(1);
    Board::Instance->setEquation(equation);
    co_await realSeconds(0.5f);
    co_await clock_->untilResumed();
    ZididuBoxUI::Instance->_SlideOut();
    MovementController::Instance->setPhase(Phase::Playing);
}

} // namespace tolvan::cardalgebra
