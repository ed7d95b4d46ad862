/*
 * Starts play from the play button and shows hints on request. ShowHint leaves the answers hidden
 * when it ends, so its caller has to bring them back.
 */
#include "games/purchasing/purchasing_main_menu.h"

#include "frame/hints/hint_controller.h"
#include "services/sound_manager.h"

namespace tolvan::purchasing {

void PurchasingMainMenu::onActivate() {
    listen(m_PlayButton->onClick, &PurchasingMainMenu::PlayButtonPressed);
    listen(HintController::_HintFinished, &PurchasingMainMenu::_OnHintFinishes);
}

void PurchasingMainMenu::PlayButtonPressed() {
    // The small icons must exist before listeners hear `onPlay`, since they may set the parade
    // going.
    miniBar_->StartIconListSetup();
    onPlay.raise();
}

Task PurchasingMainMenu::ShowHint() {
    co_await clock_->untilResumed();
    SoundManager::Instance->_PlayOneShotClip(m_openHint, 0);
    // The scroll's own buttons stand where the answers do.
    answers_->setVisible(false);
    hints()._OpenHint();
    co_await until([] { return !hints().isOpen(); });
}

void PurchasingMainMenu::_OnHintFinishes() {
    SoundManager::Instance->_PlayOneShotClip(m_openHint, 0);
}

} // namespace tolvan::purchasing
