#include "games/cardalgebra/board/question_end.h"

#include "frame/level/extract_game_start_page.h"
#include "frame/level/level_flow.h"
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

namespace tolvan::cardalgebra {
namespace {

constexpr float jumpSeconds = 0.2f;

void jumpToCentre(Object& object) {
    tween::jump(object, object.parent()->worldMatrix().unmap(boardCentre).xy(), 1, 1, jumpSeconds);
}

} // namespace

Task QuestionEnd::celebrate(Side boxSide) {
    MovementController::Instance->setPhase(Phase::Over);
    HintPositions::Instance->_HintObjectDeactivation();

    Board& board = Board::Instance;
    const Puzzle& puzzle = OperationManager::Instance->puzzle();
    const Side rest = otherSide(boxSide);
    std::vector<Vec2> useless;
    for (int index : uselessTerms(puzzle.equation()[rest]))
        useless.push_back(board.at({rest, index}).m_enablePos);
    const Verdict verdict{puzzle.steps() <= QuestionHandler::Instance->question().steps, useless.empty()};
    _CurruntSectionDataSetup(verdict);
    if (std::ssize(m_sections) == JsonExtractor::Instance->m_questionLimit)
        level().end(Outcome::Won);

    const Ref<MainController> box = board.side(boxSide).at(0);
    co_await realSeconds(0.2f);
    co_await shineOn(box);
    co_await feed(box, rest);
    start(BoardEffects::Instance->_UselessAnimation(useless));
    co_await realSeconds(1);
    board.clear();
    co_await realSeconds(0.5f);

    start(ZididuBoxUI::Instance->_OnGameOverOpenPanel(verdict));
}

Task QuestionEnd::shineOn(Ref<MainController> box) {
    laser_.at(box->m_enablePos).scaled(0).setActive(true);
    tween::scale(laser_, 1, 0.3f);
    tween::rotateBy(laser_, 360, 2);
    ZididuSound::Instance->_PlayClipInSecondarySource(ZididuSound::m_laserSound);
    co_await realSeconds(2.3f);
    laser_.setActive(false);
    co_await realSeconds(0.3f);
}

Task QuestionEnd::feed(Ref<MainController> box, Side meal) {
    Object& mouth = box->lastCard(Row::Upper).object().onLayer(layer::hud);
    jumpToCentre(box->object());
    tween::scale(box->object(), 1.6f, jumpSeconds);
    co_await realSeconds(0.3f);
    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_eating);
    co_await realSeconds(0.2f);

    QuestionHandler::Instance->m_EqualTo->setActive(false);
    for (MainController* main : Board::Instance->side(meal)) {
        const std::vector<ZididuCard*> cards = main->cards();
        for (ZididuCard* card : cards) {
            jumpToCentre(card->object());
            co_await realSeconds(jumpSeconds);
            card->object().setActive(false);
            tween::punchScale(mouth, 0.2f, jumpSeconds, 1);
        }
        main->object().setActive(false);
    }
}

void QuestionEnd::_CurruntSectionDataSetup(Verdict verdict) {
    const Marks& marks = scoreRules().marks;
    EndGameSection& section = m_sections.emplace_back();
    section.id = QuestionHandler::Instance->question().id;
    EndGameDataObject& attempt = section.section_attempt_data;
    attempt.displayed = attempt.passed = true;
    attempt.time_spent = MovementController::Instance->m_SectionTime;
    attempt.tap_count = MovementController::Instance->m_tapCount;
    attempt.marks.alone_box = marks.alone_box;
    attempt.marks.minimum_steps = verdict.withinTarget ? marks.minimum_steps : 0;
    attempt.marks.minimum_cards = verdict.noUselessCard ? marks.minimum_cards : 0;
}

} // namespace tolvan::cardalgebra
