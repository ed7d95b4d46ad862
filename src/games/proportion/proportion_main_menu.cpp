/*
 * Runs the steps around play as tasks. A section is brought on, any instruction or hint that is
 * due is shown, and only then is the input flag raised. At the end the bonus line, the falling
 * chunks and the end page follow one another on real time.
 */
#include "games/proportion/proportion_main_menu.h"

#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"

namespace tolvan::proportion {
namespace {

/// Ends when the child has closed it.
Task showHint() {
    co_await untilResumed();
    hints()._OpenHint();
    while (hints().isOpen())
        co_await nextFrame();
}

} // namespace

void ProportionMainMenu::Startgame() {
    board->StartGameGenration();
    tween::fade(boardGroup, 1, 0.3f);
    hud->InGameUITextSetup(board->chunks());
    start(EnableInput());
}

Task ProportionMainMenu::EnableInput() {
    co_await realSeconds(0.4f);
    co_await board->scramble();
    co_await untilResumed();
    // Started rather than awaited, so it runs on beside any hint. Without a hint, input waits for
    // its end.
    const TaskHandle instruction = hud->start(hud->InstructionAnimation());
    if (prepareHint())
        co_await showHint();
    else
        co_await instruction;
    touches->m_InputEnable = true;
}

Task ProportionMainMenu::bringNextSection() {
    co_await board->GenrateSectionTwo();
    hud->InGameUITextSetup(board->chunks());
    co_await realSeconds(hintMode() == GameHintMode::introduction ? 2 : 1.5f);
    if (prepareHint())
        co_await showHint();
    touches->m_InputEnable = true;
}

bool ProportionMainMenu::prepareHint() {
    // Reads the last block, so the section must have at least one. The hint is handed over in
    // every mode, but true comes back only in the introduction.
    hints().m_hintstructure = board->section().blocks.back().hint_structure;
    return hintMode() == GameHintMode::introduction && hints().hasHint();
}

Task ProportionMainMenu::OnGameOver(int score, float secondsLeft) {
    GameEndPage& end = endPage();
    end.TimeRemaining = truncate(secondsLeft);
    end.m_gamescorecount = score;
    end.m_gameoverByTime = !level().won();
    // Comes after the time, score and outcome are stored, and before its points are read for the
    // line that is shown.
    end.GetBONUSPoints();
    m_BONUSText->show(bonusText({{"TIME REMAINING BONUS + ", end.m_RemaningTimePoints}}), 0.3f);
    co_await realSeconds(2);
    board->dropChunks();
    co_await realSeconds(1);
    (level().won() ? m_GameoverPanel : m_TryAgainPanel)->setActive(true);
    tween::fade(boardGroup, 0, 0.3f);
}

} // namespace tolvan::proportion
