#include "games/purchasing/purchasing_main_menu.h"

#include "frame/hints/hint_controller.h"
#include "games/purchasing/content_handler.h"
#include "services/sound_manager.h"

namespace tolvan::purchasing {

void PurchasingMainMenu::onActivate() {
    listen(m_PlayButton->onClick, &PurchasingMainMenu::PlayButtonPressed);
    listen(HintController::_HintFinished, &PurchasingMainMenu::_OnHintFinishes);
}

void PurchasingMainMenu::PlayButtonPressed() {
    game->miniBar->StartIconListSetup();
    game->start(game->OnPlayButtonClicked());
}

Task PurchasingMainMenu::ShowHint() {
    co_await game->clock->untilResumed();
    SoundManager::Instance->_PlayOneShotClip(m_openHint, 0);
    // The scroll's own buttons stand where the answers do.
    game->answers->setVisible(false);
    hints()._OpenHint();
    co_await until([] { return !hints().isOpen(); });
}

void PurchasingMainMenu::_OnHintFinishes() {
    SoundManager::Instance->_PlayOneShotClip(m_openHint, 0);
}

} // namespace tolvan::purchasing
