/*
 * Picks the landscape on creation from the names saved in the settings, and again whenever
 * `_OnThemeUpdated` brings the names from the level's document.
 */
#include "frame/level/background_manager.h"

#include "engine/storage/settings.h"
#include "frame/level/extract_game_start_page.h"
#include "services/constant_helper.h"

namespace tolvan {

void BackgroundManager::onCreate() {
    _ChangeBG(settings().getString(settingsKey::themeName), settings().getString(settingsKey::gameModeName));
}

void BackgroundManager::onActivate() {
    listen(ExtractGameStartPage::_OnThemeUpdated, &BackgroundManager::_ChangeBG);
}

void BackgroundManager::_ChangeBG(const std::string& m_themename, const std::string& m_gamemodename) {
    // An empty sprite tests false, so the present picture stays.
    if (const Sprite picture = m_bg.picture(m_themename, m_gamemodename))
        m_bgimage->sprite = picture;
}

} // namespace tolvan
