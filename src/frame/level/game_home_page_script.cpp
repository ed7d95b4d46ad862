/*
 * Greets a first visit and names the level. The scene's name is the settings key that marks the
 * visit, so each scene has its own mark.
 */
#include "frame/level/game_home_page_script.h"

#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "frame/level/extract_game_start_page.h"
#include "services/constant_helper.h"

namespace tolvan {

void GameHomePageScript::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData,
           [this] { SetHomePageData(ExtractGameStartPage::Instance->GSPM); });
}

void GameHomePageScript::OpenInstructionPanelFirstTime() {
    if (settings().has(scene().name()))
        return;
    // Written before the load, so that coming back from the tutorial counts as a later visit.
    settings().setInt(scene().name(), 1);
    if (!tutorial_.empty())
        scene().load(tutorial_);
    else if (m_InstrucTionPanel)
        m_InstrucTionPanel->setActive(true);
}

void GameHomePageScript::SetHomePageData(const GameStartPageModal& gspm) {
    m_gameName->setText(gspm.game.title);
    settings().setString(settingsKey::gameName, gspm.game.title);
}

} // namespace tolvan
