#include "games/proportion/proportion_main_menu.h"

#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"

namespace tolvan::proportion {
namespace {

/// Ends when the child has closed it, and the pause, if any, is over.
Task showHint(Ref<PlayClock> clock) {
    co_await clock->untilResumed();
    hints()._OpenHint();
    co_await clock->untilRunning();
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
    co_await clock->untilResumed();
    const TaskHandle instruction = hud->start(hud->InstructionAnimation());
    if (prepareHint())
        co_await showHint(clock);
    else
        co_await instruction;
    touches->m_InputEnable = true;
}

Task ProportionMainMenu::bringNextSection() {
    co_await board->GenrateSectionTwo();
    hud->InGameUITextSetup(board->chunks());
    co_await realSeconds(hintMode() == GameHintMode::introduction ? 2 : 1.5f);
    if (prepareHint())
        co_await showHint(clock);
    touches->m_InputEnable = true;
}

bool ProportionMainMenu::prepareHint() {
    hints().m_hintstructure = board->section().blocks.back().hint_structure;
    return hintMode() == GameHintMode::introduction && hints().hasHint();
}

Task ProportionMainMenu::OnGameOver(int score, float secondsLeft) {
    // The time bonus is the game's only one.
    const Bonuses bonuses = endPage().setCounts(
        {.score = score, .secondsLeft = truncate(secondsLeft), .timedOut = !level().won()});
    m_BONUSText->show(bonusText({{"TIME REMAINING BONUS + ", bonuses.remainingTime}}), 0.3f);
    co_await realSeconds(2);
    board->dropChunks();
    co_await realSeconds(1);
    (level().won() ? m_GameoverPanel : m_TryAgainPanel)->setActive(true);
    tween::fade(boardGroup, 0, 0.3f);
}

} // namespace tolvan::proportion
