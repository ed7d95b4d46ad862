/*
 * Enables Play when the game data arrives, and on a press fades in the in-game screen if there is
 * one.
 */
#include "frame/level/play_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "frame/level/extract_game_start_page.h"

namespace tolvan {

void PlayButton::onActivate() {
    listen(ExtractGameStartPage::_OnCurruntGameDataAssign, &PlayButton::OnLoadData);
}

void PlayButton::onStart() {
    tween::fade(m_MainMenuUI, 1, 0.4f);
    object().get<Button>().onClick.add(*this, &PlayButton::OnPlayButtonPressed);
}

void PlayButton::OnLoadData() {
    object().get<Button>().interactable = true;
}

void PlayButton::OnPlayButtonPressed() {
    // Switched off at once, so that a second tap cannot start the game again while a page that
    // hides itself later is still showing.
    object().get<Button>().interactable = false;
    if (hidesPage)
        m_MainMenuUI->object().setActive(false);
    if (m_IngameUI)
        tween::fade(m_IngameUI, 1, 0.3f);
}

} // namespace tolvan
