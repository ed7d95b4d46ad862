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

ProportionMainMenu::ProportionMainMenu(Parts parts)
    : clock_(parts.clock), board_(parts.board), boardGroup_(parts.boardGroup), touches_(parts.touches),
      hud_(parts.hud), m_BONUSText(parts.m_BONUSText), m_GameoverPanel(parts.m_GameoverPanel),
      m_TryAgainPanel(parts.m_TryAgainPanel) {}

void ProportionMainMenu::Startgame() {
    board_->StartGameGenration();
    tween::fade(boardGroup_, 1, 0.3f);
    hud_->InGameUITextSetup(board_->chunks());
    start(EnableInput());
}

Task ProportionMainMenu::EnableInput() {
    co_await realSeconds(0.4f);
    co_await board_->scramble();
    co_await clock_->untilResumed();
    const TaskHandle instruction = hud_->start(hud_->InstructionAnimation());
    if (prepareHint())
        co_await showHint(clock_);
    else
        co_await instruction;
    touches_->m_InputEnable = true;
}

Task ProportionMainMenu::bringNextSection() {
    co_await board_->GenrateSectionTwo();
    hud_->InGameUITextSetup(board_->chunks());
    co_await realSeconds(hintMode() == GameHintMode::introduction ? 2 : 1.5f);
    if (prepareHint())
        co_await showHint(clock_);
    touches_->m_InputEnable = true;
}

bool ProportionMainMenu::prepareHint() {
    hints().m_hintstructure = board_->section().blocks.back().hint_structure;
    return hintMode() == GameHintMode::introduction && hints().hasHint();
}

Task ProportionMainMenu::OnGameOver(int score, float secondsLeft) {
    // The time bonus is the game's only one.
    const Bonuses bonuses = endPage().setCounts(
        {.score = score, .secondsLeft = truncate(secondsLeft), .timedOut = !level().won()});
    m_BONUSText->show(bonusText({{"TIME REMAINING BONUS + ", bonuses.remainingTime}}), 0.3f);
    co_await realSeconds(2);
    board_->dropChunks();
    co_await realSeconds(1);
    (level().won() ? m_GameoverPanel : m_TryAgainPanel)->setActive(true);
    tween::fade(boardGroup_, 0, 0.3f);
}

} // namespace tolvan::proportion
